#pragma once

#include <span>
#include <vector>

#include "tessel/networking/utils/io/stream.h"

namespace Tessel::Networking {

// An in-memory stream: either a growing buffer that is written and read, or a read-only
// view of bytes the caller keeps alive. The buffer stays readable after Dispose.
class MemoryStream final : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::size_t capacity) { buffer_.reserve(capacity); }
  explicit MemoryStream(std::span<const uint8_t> view) : view_(view), readOnly_(true) {}

  bool CanRead() const override { return !disposed_; }
  bool CanWrite() const override { return !disposed_ && !readOnly_; }
  bool CanSeek() const override { return !disposed_; }
  int64_t Length() const override { return static_cast<int64_t>(Bytes().size()); }
  int64_t Position() const override { return static_cast<int64_t>(position_); }
  void SetPosition(int64_t position);

  std::size_t Read(uint8_t* buffer, std::size_t count) override;
  void Write(const uint8_t* buffer, std::size_t count) override;
  void Dispose() override { disposed_ = true; }

  // A copy of every byte of the stream.
  std::vector<uint8_t> ToArray() const;
  // Hands the written buffer over without a copy; the stream is empty afterwards.
  std::vector<uint8_t> TakeBuffer();

 private:
  std::span<const uint8_t> Bytes() const { return readOnly_ ? view_ : std::span<const uint8_t>(buffer_); }
  void ThrowIfDisposed() const;

  std::vector<uint8_t> buffer_;
  std::span<const uint8_t> view_;
  std::size_t position_ = 0;
  bool readOnly_ = false;
  bool disposed_ = false;
};

}  // namespace Tessel::Networking
