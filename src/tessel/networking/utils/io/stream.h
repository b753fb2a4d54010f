#pragma once

#include <cstddef>
#include <cstdint>

namespace Tessel::Networking {

// A byte source or target for the binary reader and writer.
class Stream {
 public:
  virtual ~Stream() = default;

  virtual bool CanRead() const = 0;
  virtual bool CanWrite() const = 0;
  virtual bool CanSeek() const = 0;
  // Length and position; only meaningful when CanSeek().
  virtual int64_t Length() const = 0;
  virtual int64_t Position() const = 0;

  // Reads up to `count` bytes; returns how many came (0 at the end).
  virtual std::size_t Read(uint8_t* buffer, std::size_t count) = 0;
  virtual void Write(const uint8_t* buffer, std::size_t count) = 0;
  virtual void Flush() {}
  virtual void Dispose() = 0;
};

}  // namespace Tessel::Networking
