#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Networking {

class EndianBitConverter;
class Encoding;
class Stream;

// Writes numbers in the converter's byte order and texts as a 16-bit byte count plus the
// encoded bytes. Does not own the stream, but Dispose disposes it.
class EndianBinaryWriter {
 public:
  EndianBinaryWriter(const EndianBitConverter* bitConverter, Stream* stream);
  EndianBinaryWriter(const EndianBitConverter* bitConverter, Stream* stream, const Encoding* encoding);
  EndianBinaryWriter(const EndianBinaryWriter&) = delete;
  EndianBinaryWriter& operator=(const EndianBinaryWriter&) = delete;

  const EndianBitConverter& BitConverter() const { return *bitConverter_; }
  const Encoding& GetEncoding() const { return *encoding_; }
  Stream& BaseStream() const { return *stream_; }

  void Write(uint8_t value);
  void Write(bool value);
  void Write(int16_t value);
  void Write(int32_t value);
  void Write(float value);

  // Raw bytes, no length in front.
  void Write(std::span<const uint8_t> value);
  void Write(const std::vector<uint8_t>& value) { Write(std::span<const uint8_t>(value)); }
  void Write(const std::optional<std::vector<uint8_t>>& value);

  // A 16-bit byte count, then the encoded text; at most 32767 bytes.
  void Write(std::string_view value);
  void Write(const std::string& value) { Write(std::string_view(value)); }
  void Write(const char* value);
  void Write(const std::optional<std::string>& value);

  void Flush();
  void Close() { Dispose(); }
  void Dispose();

 private:
  void ThrowIfDisposed() const;
  void WriteInternal(const uint8_t* bytes, std::size_t count);

  const EndianBitConverter* bitConverter_;
  const Encoding* encoding_;
  Stream* stream_;
  uint8_t buffer_[16] = {};
  bool disposed_ = false;
};

}  // namespace Tessel::Networking
