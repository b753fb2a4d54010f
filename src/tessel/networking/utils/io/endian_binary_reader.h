#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tessel::Networking {

class EndianBitConverter;
class Encoding;
class Stream;

// Reads what EndianBinaryWriter writes. Does not own the stream, but Dispose disposes it.
class EndianBinaryReader {
 public:
  EndianBinaryReader(const EndianBitConverter* bitConverter, Stream* stream);
  EndianBinaryReader(const EndianBitConverter* bitConverter, Stream* stream, const Encoding* encoding);
  EndianBinaryReader(const EndianBinaryReader&) = delete;
  EndianBinaryReader& operator=(const EndianBinaryReader&) = delete;

  const EndianBitConverter& BitConverter() const { return *bitConverter_; }
  const Encoding& GetEncoding() const { return *encoding_; }
  Stream& BaseStream() const { return *stream_; }

  uint8_t ReadByte();
  bool ReadBoolean();
  int16_t ReadInt16();
  int32_t ReadInt32();
  float ReadSingle();
  // A signed 16-bit byte count, then the text; invalid UTF-8 becomes U+FFFD.
  std::string ReadString();
  // Up to `count` bytes: fewer at the end of the stream, without an error.
  std::vector<uint8_t> ReadBytes(int32_t count);

  // Fails with the end-of-stream error when fewer than `count` bytes remain, so that a
  // length read from the wire never sizes anything before its bytes are there.
  void RequireAvailable(int64_t count) const;

  void Close() { Dispose(); }
  void Dispose();

 private:
  void ThrowIfDisposed() const;
  void ReadInternal(uint8_t* data, std::size_t size);

  const EndianBitConverter* bitConverter_;
  const Encoding* encoding_;
  Stream* stream_;
  uint8_t buffer_[16] = {};
  bool disposed_ = false;
};

}  // namespace Tessel::Networking
