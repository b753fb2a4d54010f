/*
 * Keeps a byte stream in memory, with one position shared by reads and writes. Reading stops at
 * the end of the content, while writing overwrites from the position and grows the buffer as
 * needed.
 */
#include "tessel/networking/utils/io/memory_stream.h"

#include <algorithm>
#include <cstring>

#include "engine/exception.h"

namespace Tessel::Networking {

void MemoryStream::ThrowIfDisposed() const {
  if (disposed_) throw engine::ObjectDisposedException("Cannot access a closed Stream.");
}

void MemoryStream::SetPosition(int64_t position) {
  ThrowIfDisposed();
  if (position < 0) {
    throw engine::ArgumentOutOfRangeException("Non-negative number required.\nParameter name: value");
  }
  // May lie past the end: a read there returns 0, and a write fills the gap.
  position_ = static_cast<std::size_t>(position);
}

std::size_t MemoryStream::Read(uint8_t* buffer, std::size_t count) {
  ThrowIfDisposed();
  auto bytes = Bytes();
  // Also keeps the subtraction below from wrapping around.
  if (position_ >= bytes.size()) return 0;
  std::size_t n = std::min(count, bytes.size() - position_);
  std::memcpy(buffer, bytes.data() + position_, n);
  position_ += n;
  return n;
}

void MemoryStream::Write(const uint8_t* buffer, std::size_t count) {
  ThrowIfDisposed();
  if (readOnly_) throw engine::NotSupportedException("Stream does not support writing.");
  if (count == 0) return;
  if (position_ == buffer_.size()) {
    buffer_.insert(buffer_.end(), buffer, buffer + count);
  } else {
    // With 3 bytes stored and the position at 5, writing 2 grows the buffer to 7 and leaves bytes
    // 3 and 4 zero.
    if (position_ + count > buffer_.size()) buffer_.resize(position_ + count);
    std::memcpy(buffer_.data() + position_, buffer, count);
  }
  position_ += count;
}

std::vector<uint8_t> MemoryStream::ToArray() const {
  auto bytes = Bytes();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> MemoryStream::TakeBuffer() {
  if (readOnly_) return ToArray();
  std::vector<uint8_t> out = std::move(buffer_);
  // A moved-from vector has unspecified content, so it is emptied explicitly before reuse.
  buffer_.clear();
  position_ = 0;
  return out;
}

}  // namespace Tessel::Networking
