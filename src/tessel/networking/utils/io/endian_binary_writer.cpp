/*
 * Writes typed values to a stream in the converter's byte order. Numbers are laid out in a small
 * member buffer and text is encoded and measured first; both then pass through WriteInternal,
 * which refuses a disposed writer. The stream must stay alive as long as the writer is used.
 */
#include "tessel/networking/utils/io/endian_binary_writer.h"

#include "engine/exception.h"
#include "tessel/networking/utils/conversion/encoding.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/networking/utils/io/stream.h"

namespace Tessel::Networking {

namespace {
[[noreturn]] void ThrowNull(const char* name) {
  throw engine::ArgumentNullException(std::string("Value cannot be null.\nParameter name: ") + name);
}
}  // namespace

EndianBinaryWriter::EndianBinaryWriter(const EndianBitConverter* bitConverter, Stream* stream)
    : EndianBinaryWriter(bitConverter, stream, &Encoding::UTF8()) {}

EndianBinaryWriter::EndianBinaryWriter(const EndianBitConverter* bitConverter, Stream* stream,
                                       const Encoding* encoding)
    : bitConverter_(bitConverter), encoding_(encoding), stream_(stream) {
  if (bitConverter == nullptr) ThrowNull("bitConverter");
  if (stream == nullptr) ThrowNull("stream");
  if (encoding == nullptr) ThrowNull("encoding");
  if (!stream->CanWrite()) throw engine::ArgumentException("Stream isn't writable\nParameter name: stream");
}

void EndianBinaryWriter::ThrowIfDisposed() const {
  if (disposed_) {
    throw engine::ObjectDisposedException("Cannot access a disposed object.\nObject name: 'EndianBinaryWriter'.");
  }
}

void EndianBinaryWriter::WriteInternal(const uint8_t* bytes, std::size_t count) {
  ThrowIfDisposed();
  stream_->Write(bytes, count);
}

void EndianBinaryWriter::Write(uint8_t value) {
  buffer_[0] = value;
  WriteInternal(buffer_, 1);
}

void EndianBinaryWriter::Write(bool value) { Write(static_cast<uint8_t>(value ? 1 : 0)); }

void EndianBinaryWriter::Write(int16_t value) {
  // Uses the unchecked form because two bytes from index 0 lie well inside the 16-byte buffer.
  bitConverter_->CopyBytesImpl(value, 2, buffer_, 0);
  WriteInternal(buffer_, 2);
}

void EndianBinaryWriter::Write(int32_t value) {
  bitConverter_->CopyBytesImpl(value, 4, buffer_, 0);
  WriteInternal(buffer_, 4);
}

void EndianBinaryWriter::Write(float value) { Write(EndianBitConverter::SingleToInt32Bits(value)); }

void EndianBinaryWriter::Write(std::span<const uint8_t> value) { WriteInternal(value.data(), value.size()); }

void EndianBinaryWriter::Write(const std::optional<std::vector<uint8_t>>& value) {
  if (!value) ThrowNull("value");
  Write(std::span<const uint8_t>(*value));
}

void EndianBinaryWriter::Write(std::string_view value) {
  // Checked ahead of the encoding, so a disposed writer reports that rather than a length error.
  ThrowIfDisposed();
  std::string encoded;
  std::string_view bytes = value;
  // `encoded` owns the converted text that `bytes` then views, so it has to live until the write
  // below. Valid UTF-8 skips the copy.
  if (encoding_ != &Encoding::UTF8() || !IsValidUtf8(value)) bytes = encoded = encoding_->GetBytes(value);
  // Measured after encoding, since repair can lengthen text: one invalid byte becomes three.
  // Throwing before the count is written leaves the stream untouched, and the limit makes the
  // int16_t cast exact.
  if (bytes.size() >= 32768) throw engine::ArgumentException("String is too long to be written like this");
  Write(static_cast<int16_t>(bytes.size()));
  WriteInternal(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Keeps string literals away from the bool overload, which would otherwise win because a pointer
// converts to bool without a user-defined conversion.
void EndianBinaryWriter::Write(const char* value) {
  if (value == nullptr) ThrowNull("value");
  Write(std::string_view(value));
}

void EndianBinaryWriter::Write(const std::optional<std::string>& value) {
  if (!value) ThrowNull("value");
  Write(std::string_view(*value));
}

void EndianBinaryWriter::Flush() {
  ThrowIfDisposed();
  stream_->Flush();
}

void EndianBinaryWriter::Dispose() {
  if (disposed_) return;
  // Flushes before the flag is set: if this throws, the writer still counts as open and Dispose
  // can be tried again.
  stream_->Flush();
  disposed_ = true;
  stream_->Dispose();
}

}  // namespace Tessel::Networking
