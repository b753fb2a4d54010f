/*
 * Turns a borrowed span of bytes back into values, taking bits from the lowest of each byte
 * upward. Reads share one bit position, so callers must ask for fields in the order and widths
 * they were written. The length check comes before the position moves, so a ReadBits or Skip that
 * throws consumes nothing.
 */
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
    // Takes no more than is left of the current byte: 12 bits from position 5 come as 3, 8 and 1.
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

void BitReader::ReadRaw(uint8_t* out, size_t count) {
  if (count * 8 > RemainingBits()) {
    throw engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }
  // At a byte boundary the bytes are copied in one go; otherwise ReadUInt8 joins each from two
  // neighbours.
  if (position_ % 8 == 0) {
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_ / 8), count, out);
    position_ += count * 8;
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    out[i] = ReadUInt8();
  }
}

std::string BitReader::ReadString() {
  // The 16-bit count limits this allocation to 65535 bytes.
  std::string text(ReadUInt16(), '\0');
  ReadRaw(reinterpret_cast<uint8_t*>(text.data()), text.size());
  return text;
}

std::vector<uint8_t> BitReader::ReadByteArray() {
  const uint32_t count = ReadUInt32();
  // Checked before the allocation: the count comes from the wire.
  if (static_cast<size_t>(count) * 8 > RemainingBits()) {
    throw engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }
  std::vector<uint8_t> bytes(count);
  ReadRaw(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace replication
