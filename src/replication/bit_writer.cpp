#include "replication/bit_writer.h"

#include <algorithm>
#include <bit>

#include "engine/exception.h"

namespace replication {

void BitWriter::WriteBits(uint32_t value, int bits) {
  if (bits < 0 || bits > 32) {
    throw engine::ArgumentOutOfRangeException("bits");
  }
  if (bits < 32) {
    value &= (1U << bits) - 1U;
  }
  while (bits > 0) {
    const int used = static_cast<int>(bits_ % 8);
    if (used == 0) {
      bytes_.push_back(0);
    }
    const int take = std::min(8 - used, bits);
    const uint32_t part = value & ((1U << take) - 1U);
    bytes_.back() = static_cast<uint8_t>(bytes_.back() | (part << used));
    value = take == 32 ? 0 : value >> take;
    bits -= take;
    bits_ += static_cast<size_t>(take);
  }
}

void BitWriter::WriteFloat(float value) { WriteBits(std::bit_cast<uint32_t>(value), 32); }

void BitWriter::WriteString(std::string_view text) {
  if (text.size() > 0xFFFF) {
    throw engine::ArgumentOutOfRangeException("text");
  }
  WriteUInt16(static_cast<uint16_t>(text.size()));
  for (char c : text) {
    WriteUInt8(static_cast<uint8_t>(c));
  }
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
  size_t left = other.bits_;
  for (uint8_t b : other.bytes_) {
    const int take = static_cast<int>(std::min<size_t>(8, left));
    WriteBits(b, take);
    left -= static_cast<size_t>(take);
  }
}

void BitWriter::Clear() {
  bytes_.clear();
  bits_ = 0;
}

}  // namespace replication
