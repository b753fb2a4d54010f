#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace replication {

// Reads what BitWriter wrote; reading past the end throws EndOfStreamException.
class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint32_t ReadBits(int bits);
  bool ReadBool() { return ReadBits(1) != 0; }
  uint8_t ReadUInt8() { return static_cast<uint8_t>(ReadBits(8)); }
  uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadBits(16)); }
  uint32_t ReadUInt32() { return ReadBits(32); }
  int32_t ReadInt32() { return static_cast<int32_t>(ReadBits(32)); }
  float ReadFloat();
  std::string ReadString();
  std::vector<uint8_t> ReadByteArray();

  void Skip(size_t bits);
  size_t RemainingBits() const { return bytes_.size() * 8 - position_; }

 private:
  // count bytes into out, after checking they are there.
  void ReadRaw(uint8_t* out, size_t count);

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace replication
