#include "replication/bit_writer.h"

#include <algorithm>
#include <bit>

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
    value &= (1U << bits) - 1U;
  }
  const size_t first = bits_ / 8;
  const int used = static_cast<int>(bits_ % 8);
  bits_ += static_cast<size_t>(bits);
  bytes_.resize((bits_ + 7) / 8);
  uint64_t shifted = static_cast<uint64_t>(value) << used;
  for (size_t i = first; shifted != 0; ++i) {
    bytes_[i] = static_cast<uint8_t>(bytes_[i] | (shifted & 0xFFU));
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
  bytes_.resize((bits_ + 7) / 8);
  uint8_t* out = bytes_.data() + first;
  const uint8_t* end = bytes_.data() + bytes_.size();
  for (uint8_t b : other.bytes_) {
    out[0] = static_cast<uint8_t>(out[0] | (b << used));
    if (out + 1 < end) {
      out[1] = static_cast<uint8_t>(b >> (8 - used));
    }
    ++out;
  }
}

void BitWriter::Clear() {
  bytes_.clear();
  bits_ = 0;
}

}  // namespace replication
