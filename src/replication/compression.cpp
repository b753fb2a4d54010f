/*
 * Converts integers and floats to and from the fixed-width bit fields that packets carry.
 */
#include "replication/compression.h"

#include <bit>
#include <cmath>

namespace replication {

namespace {
// Shifting by 32 would be undefined, so the full width is handled apart.
uint32_t Mask(int bits) { return bits >= 32 ? 0xFFFFFFFFU : (1U << bits) - 1U; }
}  // namespace

uint32_t IntCompression::Pack(int32_t value) const {
  // Wrapping on purpose: the setter's range keeps value + Shift inside the bit count.
  const uint32_t shifted = static_cast<uint32_t>(value) + static_cast<uint32_t>(Shift);
  return shifted & Mask(Bits);
}

int32_t IntCompression::Unpack(uint32_t bits) const {
  return static_cast<int32_t>((bits & Mask(Bits)) - static_cast<uint32_t>(Shift));
}

uint32_t FloatCompression::PackValue(float value) const {
  if (Whole) {
    return std::bit_cast<uint32_t>(value);
  }
  if (Bits == 0) {
    return 0;
  }
  const float scaled = (value + Shift) * Pack;
  // The negated test also catches NaN, which must not reach the integer cast.
  if (!(scaled > 0.0F)) {
    return 0;
  }
  const double top = static_cast<double>(Mask(Bits));
  const double rounded = std::nearbyint(static_cast<double>(scaled));
  // Values above the range stick at the top: with 8 bits, Shift 1 and Pack 100, 2.0 scales to 300
  // and is sent as 255.
  return rounded >= top ? Mask(Bits) : static_cast<uint32_t>(rounded);
}

float FloatCompression::UnpackValue(uint32_t bits) const {
  if (Whole) {
    return std::bit_cast<float>(bits);
  }
  if (Bits == 0) {
    return 0.0F;
  }
  return static_cast<float>(bits & Mask(Bits)) * Read - Shift;
}

}  // namespace replication
