/*
 * Declares a converter whose typed calls live in the base class and whose byte order comes from
 * two small subclasses. Callers pick an order through Big or Little and then use the checked
 * calls, which take spans and throw when the place does not fit. The raw-pointer virtuals beneath
 * them are public too, so code with a buffer of known size can skip the checks. The converters
 * have no data members, so calls can come in any sequence.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Tessel::Networking {

enum class Endianness : int32_t { LittleEndian = 0, BigEndian = 1 };

// Turns numbers into bytes at a place of a buffer and back, in one byte order. The two
// shared instances never change, so any thread may use them.
class EndianBitConverter {
 public:
  virtual ~EndianBitConverter() = default;

  // Both return a reference to a static object that the caller must not delete. Repeated calls
  // give the same address.
  static const EndianBitConverter& Big();
  static const EndianBitConverter& Little();

  virtual Endianness GetEndianness() const = 0;
  virtual bool IsLittleEndian() const = 0;

  // Writes the low `bytes` bytes of the value at `index`.
  void CopyBytes(int64_t value, int bytes, std::span<uint8_t> buffer, int index) const;

  // The static type of the value sets how many bytes are written: a plain `1` takes the int32_t
  // overload and fills four, so cast first when the format wants another width. Bytes outside that
  // range are left alone.
  void CopyBytes(bool value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(int16_t value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(uint16_t value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(char16_t value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(int32_t value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(uint32_t value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(int64_t value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(uint64_t value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(float value, std::span<uint8_t> buffer, int index) const;
  void CopyBytes(double value, std::span<uint8_t> buffer, int index) const;

  // Each returns a new vector exactly as long as the type, one byte for bool, in this converter's
  // order.
  std::vector<uint8_t> GetBytes(bool value) const;
  std::vector<uint8_t> GetBytes(int16_t value) const;
  std::vector<uint8_t> GetBytes(uint16_t value) const;
  std::vector<uint8_t> GetBytes(char16_t value) const;
  std::vector<uint8_t> GetBytes(int32_t value) const;
  std::vector<uint8_t> GetBytes(uint32_t value) const;
  std::vector<uint8_t> GetBytes(int64_t value) const;
  std::vector<uint8_t> GetBytes(uint64_t value) const;
  std::vector<uint8_t> GetBytes(float value) const;
  std::vector<uint8_t> GetBytes(double value) const;

  // Each reads the type's fixed width from startIndex and ignores what follows. A span too short
  // for the width throws rather than giving a partial value.
  bool ToBoolean(std::span<const uint8_t> value, int startIndex) const;
  int16_t ToInt16(std::span<const uint8_t> value, int startIndex) const;
  uint16_t ToUInt16(std::span<const uint8_t> value, int startIndex) const;
  char16_t ToChar(std::span<const uint8_t> value, int startIndex) const;
  int32_t ToInt32(std::span<const uint8_t> value, int startIndex) const;
  uint32_t ToUInt32(std::span<const uint8_t> value, int startIndex) const;
  int64_t ToInt64(std::span<const uint8_t> value, int startIndex) const;
  uint64_t ToUInt64(std::span<const uint8_t> value, int startIndex) const;
  float ToSingle(std::span<const uint8_t> value, int startIndex) const;
  double ToDouble(std::span<const uint8_t> value, int startIndex) const;

  // Reinterpret bits without converting the number: 1.0f becomes 0x3F800000, not 1. No byte order
  // is involved, so they are static.
  static int64_t DoubleToInt64Bits(double value);
  static double Int64BitsToDouble(int64_t value);
  static int32_t SingleToInt32Bits(float value);
  static float Int32BitsToSingle(int32_t value);

  // Unchecked forms, for callers that have checked the bounds themselves.
  virtual void CopyBytesImpl(int64_t value, int bytes, uint8_t* buffer, int index) const = 0;
  // Returns the bytes as an unsigned number with zeros above them; the caller narrows it to
  // restore a sign. The count should be 0 to 8, as the result holds 64 bits.
  virtual uint64_t FromBytes(const uint8_t* buffer, int startIndex, int bytesToConvert) const = 0;

 private:
  // Shared by the integer and boolean readers, and through them by the floating-point ones, so a
  // change to its checks affects the whole To family.
  uint64_t CheckedFromBytes(std::span<const uint8_t> value, int startIndex, int bytes) const;
};

// Most significant byte at the lowest index: the int32_t value 1 is stored as 00 00 00 01.
class BigEndianBitConverter final : public EndianBitConverter {
 public:
  Endianness GetEndianness() const override { return Endianness::BigEndian; }
  bool IsLittleEndian() const override { return false; }
  void CopyBytesImpl(int64_t value, int bytes, uint8_t* buffer, int index) const override;
  uint64_t FromBytes(const uint8_t* buffer, int startIndex, int bytesToConvert) const override;
};

// Least significant byte at the lowest index: the int32_t value 1 is stored as 01 00 00 00.
class LittleEndianBitConverter final : public EndianBitConverter {
 public:
  Endianness GetEndianness() const override { return Endianness::LittleEndian; }
  bool IsLittleEndian() const override { return true; }
  void CopyBytesImpl(int64_t value, int bytes, uint8_t* buffer, int index) const override;
  uint64_t FromBytes(const uint8_t* buffer, int startIndex, int bytesToConvert) const override;
};

}  // namespace Tessel::Networking
