/*
 * Reads typed values from a stream in the converter's byte order. Fixed-size values are gathered
 * in a small member buffer by ReadInternal, which insists on the full size, and then decoded.
 * Strings take a length first and their bytes second, while ReadBytes accepts a short result. The
 * shared buffer and the stream position make a reader unfit for use from several threads at once.
 */
#include "tessel/networking/utils/io/endian_binary_reader.h"

#include <algorithm>

#include "engine/exception.h"
#include "tessel/networking/utils/conversion/encoding.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/networking/utils/io/stream.h"

namespace Tessel::Networking {

namespace {

[[noreturn]] void ThrowNull(const char* name) {
  throw engine::ArgumentNullException(std::string("Value cannot be null.\nParameter name: ") + name);
}

[[noreturn]] void ThrowEndOfStream(int64_t missing) {
  throw engine::EndOfStreamException("End of stream reached with " + std::to_string(missing) + " byte" +
                                     (missing == 1 ? "" : "s") + " left to read.");
}

}  // namespace

EndianBinaryReader::EndianBinaryReader(const EndianBitConverter* bitConverter, Stream* stream)
    : EndianBinaryReader(bitConverter, stream, &Encoding::UTF8()) {}

EndianBinaryReader::EndianBinaryReader(const EndianBitConverter* bitConverter, Stream* stream,
                                       const Encoding* encoding)
    : bitConverter_(bitConverter), encoding_(encoding), stream_(stream) {
  // The null checks come before CanRead, which needs a stream to ask. The three pointers are kept,
  // so their objects must outlive the reader.
  if (bitConverter == nullptr) ThrowNull("bitConverter");
  if (stream == nullptr) ThrowNull("stream");
  if (encoding == nullptr) ThrowNull("encoding");
  if (!stream->CanRead()) throw engine::ArgumentException("Stream isn't readable\nParameter name: stream");
}

void EndianBinaryReader::ThrowIfDisposed() const {
  if (disposed_) {
    throw engine::ObjectDisposedException("Cannot access a disposed object.\nObject name: 'EndianBinaryReader'.");
  }
}

void EndianBinaryReader::ReadInternal(uint8_t* data, std::size_t size) {
  ThrowIfDisposed();
  std::size_t done = 0;
  // A stream may return fewer bytes than asked, so this loops until the size is reached; zero
  // means the end. Bytes taken before the error stay consumed.
  while (done < size) {
    std::size_t got = stream_->Read(data + done, size - done);
    if (got == 0) ThrowEndOfStream(static_cast<int64_t>(size - done));
    done += got;
  }
}

void EndianBinaryReader::RequireAvailable(int64_t count) const {
  ThrowIfDisposed();
  // Without seeking the remainder is unknown, so this passes and a shortage shows up later in the
  // read itself.
  if (!stream_->CanSeek()) return;
  int64_t left = stream_->Length() - stream_->Position();
  // A position beyond the end counts as nothing left.
  if (left < 0) left = 0;
  if (count > left) ThrowEndOfStream(count - left);
}

uint8_t EndianBinaryReader::ReadByte() {
  ReadInternal(buffer_, 1);
  return buffer_[0];
}

bool EndianBinaryReader::ReadBoolean() { return ReadByte() != 0; }

int16_t EndianBinaryReader::ReadInt16() {
  ReadInternal(buffer_, 2);
  // The unchecked form fits here: the buffer holds 16 bytes and ReadInternal has just filled the
  // two used.
  return static_cast<int16_t>(bitConverter_->FromBytes(buffer_, 0, 2));
}

int32_t EndianBinaryReader::ReadInt32() {
  ReadInternal(buffer_, 4);
  return static_cast<int32_t>(bitConverter_->FromBytes(buffer_, 0, 4));
}

float EndianBinaryReader::ReadSingle() { return EndianBitConverter::Int32BitsToSingle(ReadInt32()); }

std::string EndianBinaryReader::ReadString() {
  int16_t count = ReadInt16();
  // The length is signed, so FF FF reads as -1 and is refused before it could become a huge size.
  if (count < 0) {
    throw engine::ArgumentOutOfRangeException("Non-negative number required.\nParameter name: count");
  }
  if (count == 0) return std::string();
  RequireAvailable(count);
  std::string bytes(static_cast<std::size_t>(count), '\0');
  ReadInternal(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
  // Valid UTF-8 is returned as it was read, which saves a second copy; other encodings and damaged
  // text go through the decoder.
  if (encoding_ == &Encoding::UTF8() && IsValidUtf8(bytes)) return bytes;
  return encoding_->GetString(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> EndianBinaryReader::ReadBytes(int32_t count) {
  ThrowIfDisposed();
  if (count < 0) {
    throw engine::ArgumentOutOfRangeException("Non-negative number required.\nParameter name: count");
  }
  const auto total = static_cast<std::size_t>(count);
  std::vector<uint8_t> result;
  if (stream_->CanSeek()) {
    // Size by what is there, not by what the count claims.
    auto left = static_cast<std::size_t>(std::max<int64_t>(0, stream_->Length() - stream_->Position()));
    result.resize(std::min(total, left));
    std::size_t done = 0;
    while (done < result.size()) {
      std::size_t got = stream_->Read(result.data() + done, result.size() - done);
      // The stream may end sooner than its length promised; the resize below then cuts off the
      // unfilled tail.
      if (got == 0) break;
      done += got;
    }
    result.resize(done);
    return result;
  }
  // With no known length the result grows by what has arrived, at most 4096 bytes a step, so a
  // large count alone reserves nothing.
  uint8_t chunk[4096];
  while (result.size() < total) {
    std::size_t got = stream_->Read(chunk, std::min(sizeof chunk, total - result.size()));
    if (got == 0) break;
    result.insert(result.end(), chunk, chunk + got);
  }
  return result;
}

void EndianBinaryReader::Dispose() {
  if (disposed_) return;
  // Set before the stream is disposed, so a repeated call returns early even if that call throws.
  disposed_ = true;
  stream_->Dispose();
}

}  // namespace Tessel::Networking
