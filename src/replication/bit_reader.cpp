#include "replication/bit_reader.h"

#include <algorithm>
#include <bit>

#include "engine/exception.h"

namespace replication {

uint32_t BitReader::ReadBits(int bits) {
  if (bits < 0 || bits > 32) {
    throw engine::ArgumentOutOfRangeException("bits");
  }
  if (static_cast<size_t>(bits) > RemainingBits()) {
    throw engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }
  uint32_t value = 0;
  int done = 0;
  while (done < bits) {
    const int used = static_cast<int>(position_ % 8);
    const int take = std::min(8 - used, bits - done);
    const uint32_t part = (static_cast<uint32_t>(bytes_[position_ / 8]) >> used) & ((1U << take) - 1U);
    value |= part << done;
    done += take;
    position_ += static_cast<size_t>(take);
  }
  return value;
}

void BitReader::Skip(size_t bits) {
  if (bits > RemainingBits()) {
    throw engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }
  position_ += bits;
}

float BitReader::ReadFloat() { return std::bit_cast<float>(ReadBits(32)); }

std::string BitReader::ReadString() {
  const uint16_t count = ReadUInt16();
  if (static_cast<size_t>(count) * 8 > RemainingBits()) {
    throw engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }
  std::string text(count, '\0');
  for (auto& c : text) {
    c = static_cast<char>(ReadUInt8());
  }
  return text;
}

std::vector<uint8_t> BitReader::ReadByteArray() {
  const uint32_t count = ReadUInt32();
  if (static_cast<size_t>(count) * 8 > RemainingBits()) {
    throw engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }
  std::vector<uint8_t> bytes(count);
  if (position_ % 8 == 0) {
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_ / 8), count, bytes.begin());
    position_ += static_cast<size_t>(count) * 8;
    return bytes;
  }
  for (auto& b : bytes) {
    b = ReadUInt8();
  }
  return bytes;
}

}  // namespace replication
