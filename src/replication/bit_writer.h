#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace replication {

// Writes values bit by bit: bit k of the stream is bit (k % 8) of byte k / 8, and a value
// of n bits goes least significant bit first, so whole 32-bit values at byte boundaries
// read as little-endian.
class BitWriter {
 public:
  void WriteBits(uint32_t value, int bits);
  void WriteBool(bool value) { WriteBits(value ? 1U : 0U, 1); }
  void WriteUInt8(uint8_t value) { WriteBits(value, 8); }
  void WriteUInt16(uint16_t value) { WriteBits(value, 16); }
  void WriteUInt32(uint32_t value) { WriteBits(value, 32); }
  void WriteInt32(int32_t value) { WriteBits(static_cast<uint32_t>(value), 32); }
  void WriteFloat(float value);
  // The layer's string form: a 16-bit byte count, then the UTF-8 bytes.
  void WriteString(std::string_view text);
  // A 32-bit byte count, then the bytes.
  void WriteByteArray(std::span<const uint8_t> bytes);
  void WriteRaw(std::span<const uint8_t> bytes);
  // Appends everything another writer holds, bit for bit.
  void Append(const BitWriter& other);
  // Empty again; keeps the memory for the next message.
  void Clear();
  void Reserve(size_t bytes) { bytes_.reserve(bytes); }

  size_t BitCount() const { return bits_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t bits_ = 0;
};

}  // namespace replication
