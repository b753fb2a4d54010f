/*
 * Packs values into a growing byte vector without padding between fields. WriteBits does the
 * general work, while WriteRaw and Append copy whole bytes when the stream stands on a byte
 * boundary. bits_ is the true length and bytes_ holds just enough bytes for it, with the unused
 * high bits of the last byte zero, so later writes can OR into them.
 */
#include "replication/bit_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/exception.h"

namespace replication {

void BitWriter::WriteBits(uint32_t value, int bits) {
  if (bits < 0 || bits > 32) {
    throw engine::ArgumentOutOfRangeException("bits");
  }
  if (bits == 0) {
    return;
  }
  if (bits < 32) {
    // Stray high bits would otherwise spill into the space of the next value.
    value &= (1U << bits) - 1U;
  }
  const int used = static_cast<int>(bits_ % 8);
  bits_ += static_cast<size_t>(bits);
  const size_t size = (bits_ + 7) / 8;
  // With 5 bits used and 12 to write, this holds 17 bits: 8 for the shared byte, the rest for two
  // new ones. The worst case, 7 + 32, needs 64-bit room.
  uint64_t shifted = static_cast<uint64_t>(value) << used;
  // Only a partly used last byte is shared; the others are new, whole bytes when aligned.
  if (used != 0) {
    bytes_.back() = static_cast<uint8_t>(bytes_.back() | (shifted & 0xFFU));
    shifted >>= 8;
  }
  while (bytes_.size() < size) {
    bytes_.push_back(static_cast<uint8_t>(shifted & 0xFFU));
    shifted >>= 8;
  }
}

void BitWriter::WriteFloat(float value) { WriteBits(std::bit_cast<uint32_t>(value), 32); }

void BitWriter::WriteString(std::string_view text) {
  if (text.size() > 0xFFFF) {
    throw engine::ArgumentOutOfRangeException("text");
  }
  WriteUInt16(static_cast<uint16_t>(text.size()));
  WriteRaw({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void BitWriter::WriteByteArray(std::span<const uint8_t> bytes) {
  WriteUInt32(static_cast<uint32_t>(bytes.size()));
  WriteRaw(bytes);
}

void BitWriter::WriteRaw(std::span<const uint8_t> bytes) {
  if (bits_ % 8 == 0) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    bits_ += bytes.size() * 8;
    return;
  }
  for (uint8_t b : bytes) {
    WriteUInt8(b);
  }
}

void BitWriter::Append(const BitWriter& other) {
  const int used = static_cast<int>(bits_ % 8);
  if (used == 0) {
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
    bits_ += other.bits_;
    return;
  }
  // Each byte of other straddles two of ours; the bits past its end are zero.
  const size_t first = bits_ / 8;
  bits_ += other.bits_;
  const size_t size = (bits_ + 7) / 8;
  bytes_.resize(size);
  uint8_t* out = bytes_.data() + first;
  const uint8_t* in = other.bytes_.data();
  const size_t count = other.bytes_.size();
  uint64_t carry = out[0];  // our bits of the shared byte
  size_t i = 0;
  // Loading eight bytes as one number matches the stream's bit order only on little-endian
  // machines; others use the byte loop alone.
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= count; i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, in + i, 8);
      const uint64_t shifted = (word << used) | carry;
      std::memcpy(out + i, &shifted, 8);
      carry = word >> (64 - used);
    }
  }
  for (; i < count; ++i) {
    out[i] = static_cast<uint8_t>(carry | static_cast<uint64_t>(in[i]) << used);
    carry = static_cast<uint64_t>(in[i]) >> (8 - used);
  }
  // With 3 bits used, 14 more make 17 and the carry needs a third byte; 12 more make 15 and fit in
  // two.
  if (first + count < size) {
    out[count] = static_cast<uint8_t>(carry);
  }
}

void BitWriter::Clear() {
  bytes_.clear();
  bits_ = 0;
}

}  // namespace replication
