/*
 * Converts numbers to and from bytes by funnelling each type through a 64-bit integer and a byte
 * count. The typed writers widen their value and call the general CopyBytes, which checks the
 * bounds and hands over to the virtual CopyBytesImpl; the typed readers go through
 * CheckedFromBytes to the virtual FromBytes and narrow the result. The two subclasses supply just
 * those loops, so the byte order is decided in one place per direction. Floating-point values
 * travel as the integer with the same bit pattern.
 */
#include "tessel/networking/utils/conversion/endian_bit_converter.h"

#include <bit>

#include "engine/exception.h"

namespace Tessel::Networking {

namespace {

// Guards the unchecked writers. A span with no pointer and no length is reported as a null
// argument, while an empty span that has a pointer fails the range test instead.
void CheckBuffer(std::span<const uint8_t> buffer, int index, int bytes) {
  if (buffer.data() == nullptr && buffer.empty()) {
    throw engine::ArgumentNullException("Byte array must not be null\nParameter name: buffer");
  }
  // The sign is tested first because a negative index would turn into a huge unsigned number in
  // the cast. Adding as size_t also keeps an index near the int maximum from overflowing: index 6
  // with 4 bytes needs a buffer of at least 10.
  if (index < 0 || static_cast<std::size_t>(index) + static_cast<std::size_t>(bytes) > buffer.size()) {
    throw engine::ArgumentOutOfRangeException("Buffer not big enough for value");
  }
}

// Sizes the vector from the type, which must equal the width the matching CopyBytes overload
// writes: a smaller one would throw, a larger one would leave trailing zeros. The argument's type
// selects that overload.
template <typename T>
std::vector<uint8_t> BytesOf(const EndianBitConverter& converter, T value) {
  std::vector<uint8_t> bytes(sizeof(T));
  converter.CopyBytes(value, bytes, 0);
  return bytes;
}

}  // namespace

// A function-local static is built on first use, and the language makes that construction
// thread-safe.
const EndianBitConverter& EndianBitConverter::Big() {
  static const BigEndianBitConverter instance;
  return instance;
}

const EndianBitConverter& EndianBitConverter::Little() {
  static const LittleEndianBitConverter instance;
  return instance;
}

void EndianBitConverter::CopyBytes(int64_t value, int bytes, std::span<uint8_t> buffer, int index) const {
  CheckBuffer(buffer, index, bytes);
  CopyBytesImpl(value, bytes, buffer.data(), index);
}

void EndianBitConverter::CopyBytes(bool value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(static_cast<int64_t>(value ? 1 : 0), 1, buffer, index);
}
void EndianBitConverter::CopyBytes(int16_t value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(static_cast<int64_t>(value), 2, buffer, index);
}
void EndianBitConverter::CopyBytes(uint16_t value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(static_cast<int64_t>(value), 2, buffer, index);
}
void EndianBitConverter::CopyBytes(char16_t value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(static_cast<int64_t>(value), 2, buffer, index);
}
// Widening a negative value copies its sign into the upper half, but the low four bytes stay the
// same: -2 becomes FF FF FF FE in big-endian order.
void EndianBitConverter::CopyBytes(int32_t value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(static_cast<int64_t>(value), 4, buffer, index);
}
void EndianBitConverter::CopyBytes(uint32_t value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(static_cast<int64_t>(value), 4, buffer, index);
}
void EndianBitConverter::CopyBytes(int64_t value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(value, 8, buffer, index);
}
// The cast keeps the 64 bits as they are, so values above the int64_t maximum survive; the loops
// go back to unsigned before shifting.
void EndianBitConverter::CopyBytes(uint64_t value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(static_cast<int64_t>(value), 8, buffer, index);
}
// Goes through the bit pattern, since casting the float itself to an integer would drop its
// fraction.
void EndianBitConverter::CopyBytes(float value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(static_cast<int64_t>(SingleToInt32Bits(value)), 4, buffer, index);
}
void EndianBitConverter::CopyBytes(double value, std::span<uint8_t> buffer, int index) const {
  CopyBytes(DoubleToInt64Bits(value), 8, buffer, index);
}

std::vector<uint8_t> EndianBitConverter::GetBytes(bool value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(int16_t value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(uint16_t value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(char16_t value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(int32_t value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(uint32_t value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(int64_t value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(uint64_t value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(float value) const { return BytesOf(*this, value); }
std::vector<uint8_t> EndianBitConverter::GetBytes(double value) const { return BytesOf(*this, value); }

// The reading counterpart of CheckBuffer, with its own error texts. The returned value is
// zero-extended, so a signed reader has to narrow it to its own width to get the sign back.
uint64_t EndianBitConverter::CheckedFromBytes(std::span<const uint8_t> value, int startIndex, int bytes) const {
  if (value.data() == nullptr && value.empty()) {
    throw engine::ArgumentNullException("Value cannot be null.\nParameter name: value");
  }
  if (startIndex < 0 || static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(bytes) > value.size()) {
    throw engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.\nParameter name: startIndex");
  }
  return FromBytes(value.data(), startIndex, bytes);
}

// Any nonzero byte counts as true, not just the 1 that CopyBytes writes.
bool EndianBitConverter::ToBoolean(std::span<const uint8_t> value, int startIndex) const {
  return CheckedFromBytes(value, startIndex, 1) != 0;
}
// FF FE in big-endian order arrives as 65534, and narrowing to 16 bits makes it -2.
int16_t EndianBitConverter::ToInt16(std::span<const uint8_t> value, int startIndex) const {
  return static_cast<int16_t>(CheckedFromBytes(value, startIndex, 2));
}
uint16_t EndianBitConverter::ToUInt16(std::span<const uint8_t> value, int startIndex) const {
  return static_cast<uint16_t>(CheckedFromBytes(value, startIndex, 2));
}
char16_t EndianBitConverter::ToChar(std::span<const uint8_t> value, int startIndex) const {
  return static_cast<char16_t>(CheckedFromBytes(value, startIndex, 2));
}
int32_t EndianBitConverter::ToInt32(std::span<const uint8_t> value, int startIndex) const {
  return static_cast<int32_t>(CheckedFromBytes(value, startIndex, 4));
}
uint32_t EndianBitConverter::ToUInt32(std::span<const uint8_t> value, int startIndex) const {
  return static_cast<uint32_t>(CheckedFromBytes(value, startIndex, 4));
}
int64_t EndianBitConverter::ToInt64(std::span<const uint8_t> value, int startIndex) const {
  return static_cast<int64_t>(CheckedFromBytes(value, startIndex, 8));
}
uint64_t EndianBitConverter::ToUInt64(std::span<const uint8_t> value, int startIndex) const {
  return CheckedFromBytes(value, startIndex, 8);
}
// Bounds are checked inside ToInt32, which also settles the byte order before the bits are
// reinterpreted.
float EndianBitConverter::ToSingle(std::span<const uint8_t> value, int startIndex) const {
  return Int32BitsToSingle(ToInt32(value, startIndex));
}
double EndianBitConverter::ToDouble(std::span<const uint8_t> value, int startIndex) const {
  return Int64BitsToDouble(ToInt64(value, startIndex));
}

// bit_cast requires both types to have the same size and keeps each bit, including NaN payloads
// and the sign of zero.
int64_t EndianBitConverter::DoubleToInt64Bits(double value) { return std::bit_cast<int64_t>(value); }
double EndianBitConverter::Int64BitsToDouble(int64_t value) { return std::bit_cast<double>(value); }
int32_t EndianBitConverter::SingleToInt32Bits(float value) { return std::bit_cast<int32_t>(value); }
float EndianBitConverter::Int32BitsToSingle(int32_t value) { return std::bit_cast<float>(value); }

// Fills from the last place backwards, because the lowest byte is the one at hand: 0x1234 in two
// bytes puts 34 at index + 1, then 12 at index.
void BigEndianBitConverter::CopyBytesImpl(int64_t value, int bytes, uint8_t* buffer, int index) const {
  // Unsigned, so that the right shifts bring in zeros whatever the sign of the value.
  auto bits = static_cast<uint64_t>(value);
  for (int i = bytes - 1; i >= 0; --i) {
    buffer[index + i] = static_cast<uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
}

// Each step moves the earlier bytes up by eight bits: 12 34 gives 0x12, then 0x1234. More than
// eight bytes would push the first ones out of the result.
uint64_t BigEndianBitConverter::FromBytes(const uint8_t* buffer, int startIndex, int bytesToConvert) const {
  uint64_t result = 0;
  for (int i = 0; i < bytesToConvert; ++i) result = (result << 8) | buffer[startIndex + i];
  return result;
}

void LittleEndianBitConverter::CopyBytesImpl(int64_t value, int bytes, uint8_t* buffer, int index) const {
  auto bits = static_cast<uint64_t>(value);
  for (int i = 0; i < bytes; ++i) {
    buffer[index + i] = static_cast<uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
}

uint64_t LittleEndianBitConverter::FromBytes(const uint8_t* buffer, int startIndex, int bytesToConvert) const {
  uint64_t result = 0;
  // Starts at the highest address, where the most significant byte lies: 34 12 gives 0x12, then
  // 0x1234.
  for (int i = bytesToConvert - 1; i >= 0; --i) result = (result << 8) | buffer[startIndex + i];
  return result;
}

}  // namespace Tessel::Networking
