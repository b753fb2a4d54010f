#pragma once

#include <cstdint>

namespace replication {

// An integer travels as (value + Shift) in Bits bits; 32 bits is the full value.
struct IntCompression {
  int Bits = 32;
  int32_t Shift = 0;

  uint32_t Pack(int32_t value) const;
  int32_t Unpack(uint32_t bits) const;
};

// A float travels whole (32 bits), or as the integer nearest to (value + Shift) * Pack in
// Bits bits, read back as n * Read - Shift. Zero bits means the value is not sent.
struct FloatCompression {
  bool Whole = true;
  int Bits = 32;
  float Shift = 0.0F;
  float Pack = 1.0F;
  float Read = 1.0F;

  static FloatCompression Default() { return {}; }
  static FloatCompression Quantized(int bits, float shift, float pack, float read) {
    return {false, bits, shift, pack, read};
  }
  static FloatCompression NotSent() { return {false, 0, 0.0F, 1.0F, 1.0F}; }

  uint32_t PackValue(float value) const;
  float UnpackValue(uint32_t bits) const;
};

}  // namespace replication
