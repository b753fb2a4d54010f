/*
 * Pins the byte layout that the endian writer, reader and bit converter share. The table-driven
 * suite writes a value through a big-endian writer, compares the bytes, then reads the same value
 * from a fresh stream. The tests after it take the refusals: texts over the length limit, streams
 * that end early, negative counts, closed objects and null arguments. The last test uses the
 * converter directly, in both byte orders and at the edges of a buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/exception.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/networking/utils/io/memory_stream.h"

namespace Tessel::Networking {
namespace {

using Bytes = std::vector<uint8_t>;

// Collects what `write` produces on a fresh stream. The buffer is taken after the writer is
// closed, so closing must leave the written bytes retrievable.
Bytes Written(const std::function<void(EndianBinaryWriter&)>& write) {
  MemoryStream stream;
  EndianBinaryWriter writer(&EndianBitConverter::Big(), &stream);
  write(writer);
  writer.Close();
  return stream.TakeBuffer();
}

// `bytes` is both the output expected from `write` and the input given to `readBack`. Each
// direction is held to the fixed layout, so the same mistake in writer and reader can't cancel
// out.
struct EncodingCase {
  const char* name;
  std::function<void(EndianBinaryWriter&)> write;
  Bytes bytes;
  std::function<void(EndianBinaryReader&)> readBack;  // asserts the value read
};

class PrimitiveEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(PrimitiveEncoding, WritesFixedBytesAndReadsThemBack) {
  const auto& c = GetParam();
  EXPECT_EQ(Written(c.write), c.bytes);
  // The reader gets the table's bytes, not the writer's output, so it is checked even when the
  // writing half has failed.
  MemoryStream stream(c.bytes);
  EndianBinaryReader reader(&EndianBitConverter::Big(), &stream);
  c.readBack(reader);
  // A read must consume its whole encoding, or the next field of a packet would start at the wrong
  // place. "ab" has to advance by 4: two bytes of count and two of text.
  EXPECT_EQ(stream.Position(), stream.Length());
}

// Numbers are big-endian two's complement or IEEE 754, so -2 as int16 is FF FE and 1.5f is 3F C0
// 00 00. A text is preceded by a two-byte count of its bytes, not its characters: the single
// character C3 A9 has count 2. Raw bytes carry no count, so whoever reads them has to know the
// size.
INSTANTIATE_TEST_SUITE_P(
    Packets, PrimitiveEncoding,
    ::testing::Values(
        EncodingCase{"Byte", [](auto& w) { w.Write(uint8_t{0xAB}); }, {0xAB},
                     [](auto& r) { EXPECT_EQ(r.ReadByte(), 0xAB); }},
        EncodingCase{"BoolTrue", [](auto& w) { w.Write(true); }, {0x01},
                     [](auto& r) { EXPECT_TRUE(r.ReadBoolean()); }},
        EncodingCase{"BoolFalse", [](auto& w) { w.Write(false); }, {0x00},
                     [](auto& r) { EXPECT_FALSE(r.ReadBoolean()); }},
        EncodingCase{"Int16Negative", [](auto& w) { w.Write(int16_t{-2}); }, {0xFF, 0xFE},
                     [](auto& r) { EXPECT_EQ(r.ReadInt16(), -2); }},
        EncodingCase{"Int32", [](auto& w) { w.Write(int32_t{0x01020304}); }, {0x01, 0x02, 0x03, 0x04},
                     [](auto& r) { EXPECT_EQ(r.ReadInt32(), 0x01020304); }},
        EncodingCase{"Int32Min", [](auto& w) { w.Write(int32_t{INT32_MIN}); }, {0x80, 0x00, 0x00, 0x00},
                     [](auto& r) { EXPECT_EQ(r.ReadInt32(), INT32_MIN); }},
        EncodingCase{"Float", [](auto& w) { w.Write(1.5f); }, {0x3F, 0xC0, 0x00, 0x00},
                     [](auto& r) { EXPECT_EQ(r.ReadSingle(), 1.5f); }},
        EncodingCase{"TextAscii", [](auto& w) { w.Write("ab"); }, {0x00, 0x02, 0x61, 0x62},
                     [](auto& r) { EXPECT_EQ(r.ReadString(), "ab"); }},
        EncodingCase{"TextEmpty", [](auto& w) { w.Write(""); }, {0x00, 0x00},
                     [](auto& r) { EXPECT_EQ(r.ReadString(), ""); }},
        EncodingCase{"TextCountsBytes", [](auto& w) { w.Write("\xC3\xA9"); }, {0x00, 0x02, 0xC3, 0xA9},
                     [](auto& r) { EXPECT_EQ(r.ReadString(), "\xC3\xA9"); }},
        EncodingCase{"RawBytes", [](auto& w) { w.Write(Bytes{1, 2, 3}); }, {1, 2, 3},
                     [](auto& r) { EXPECT_EQ(r.ReadBytes(3), (Bytes{1, 2, 3})); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndianBinaryReader, InvalidUtf8BecomesReplacementCharacter) {
  // A lone continuation byte, a truncated 3-byte sequence, an overlong form and a surrogate.
  Bytes bytes{0x00, 0x0A, 'a', 0x80, 0xE2, 0x82, 'b', 0xC0, 0xAF, 0xED, 0xA0, 0x80};
  MemoryStream stream(bytes);
  EndianBinaryReader reader(&EndianBitConverter::Big(), &stream);
  // The count 00 0A covers ten bytes. 80 gives one replacement and the cut-off E2 82 gives one for
  // the pair, while C0 AF gives two and ED A0 80 three, one for each byte. That makes two
  // replacements after "a" and five after "b".
  EXPECT_EQ(reader.ReadString(),
            "a\xEF\xBF\xBD\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

// The count is a signed 16-bit number, so 32767 (7F FF) is the longest text that can be written.
// With the two count bytes the output is 32769 bytes long.
TEST(EndianBinaryWriter, TextLengthLimit) {
  Bytes max = Written([](auto& w) { w.Write(std::string(32767, 'x')); });
  ASSERT_EQ(max.size(), 32769u);
  EXPECT_EQ(max[0], 0x7F);
  EXPECT_EQ(max[1], 0xFF);

  MemoryStream stream;
  EndianBinaryWriter writer(&EndianBitConverter::Big(), &stream);
  try {
    writer.Write(std::string(32768, 'x'));
    FAIL() << "no error";
  } catch (const engine::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "String is too long to be written like this");
  }
  EXPECT_EQ(stream.Length(), 0);  // nothing of the failing field
  // A missing value is an error, unlike an empty text, which is written as a zero count. The cast
  // below selects the `const char*` overload.
  EXPECT_THROW(writer.Write(std::optional<std::string>()), engine::ArgumentNullException);
  EXPECT_THROW(writer.Write(static_cast<const char*>(nullptr)), engine::ArgumentNullException);
  EXPECT_THROW(writer.Write(std::optional<Bytes>()), engine::ArgumentNullException);
}

// `available` is how many of the four prepared bytes the stream holds, and `message` is the exact
// error text, including "byte" or "bytes".
struct ShortCase {
  std::size_t available;
  std::function<void(EndianBinaryReader&)> read;
  const char* message;
};

TEST(EndianBinaryReader, EndOfStreamCountsMissingBytes) {
  // The number reported is what is still missing, not what was asked for: an int32 needs 4 bytes,
  // so with 2 present 2 are left to read.
  const ShortCase cases[] = {
      {2, [](auto& r) { r.ReadInt32(); }, "End of stream reached with 2 bytes left to read."},
      {3, [](auto& r) { r.ReadInt32(); }, "End of stream reached with 1 byte left to read."},
      {0, [](auto& r) { r.ReadByte(); }, "End of stream reached with 1 byte left to read."},
      {1, [](auto& r) { r.ReadInt16(); }, "End of stream reached with 1 byte left to read."},
      {0, [](auto& r) { r.ReadSingle(); }, "End of stream reached with 4 bytes left to read."},
      // A text announcing 5 bytes with 2 present.
      {4, [](auto& r) { r.ReadString(); }, "End of stream reached with 3 bytes left to read."},
  };
  for (const auto& c : cases) {
    Bytes bytes{0x00, 0x05, 0x61, 0x62};
    // Cuts the sample to the wanted length. With all four bytes kept, 00 05 is read as a text
    // count of 5 and 61 62 are the two bytes present, which leaves 3 missing.
    bytes.resize(c.available);
    MemoryStream stream(bytes);
    EndianBinaryReader reader(&EndianBitConverter::Big(), &stream);
    try {
      c.read(reader);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const engine::EndOfStreamException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(EndianBinaryReader, ReadBytesReturnsWhatIsLeftAndRejectsNegativeCounts) {
  Bytes bytes{7, 8};
  MemoryStream stream(bytes);
  EndianBinaryReader reader(&EndianBitConverter::Big(), &stream);
  // The refused call must not consume anything: the next read still returns both bytes.
  EXPECT_THROW(reader.ReadBytes(-1), engine::ArgumentOutOfRangeException);
  EXPECT_EQ(reader.ReadBytes(INT32_MAX), (Bytes{7, 8}));  // sized by what is there
  // At the end of the stream the result is empty and nothing is thrown, unlike the fixed-size
  // reads, which report the missing bytes.
  EXPECT_TRUE(reader.ReadBytes(4).empty());
}

// FF FF is read as the signed count -1, not as 65535, and is refused as a count rather than
// reported as a short stream.
TEST(EndianBinaryReader, NegativeTextCountFails) {
  Bytes bytes{0xFF, 0xFF};
  MemoryStream stream(bytes);
  EndianBinaryReader reader(&EndianBitConverter::Big(), &stream);
  EXPECT_THROW(reader.ReadString(), engine::ArgumentOutOfRangeException);
}

// Use after closing is reported with the name of the closed type, whether it was closed by
// `Dispose` or by `Close`. Bad constructor arguments are refused at construction, before anything
// is written or read.
TEST(EndianBinaryIo, DisposedAndBadArguments) {
  MemoryStream out;
  EndianBinaryWriter writer(&EndianBitConverter::Big(), &out);
  writer.Dispose();
  writer.Dispose();  // a second call does nothing
  try {
    writer.Write(int32_t{1});
    FAIL();
  } catch (const engine::ObjectDisposedException& e) {
    EXPECT_NE(std::string(e.what()).find("EndianBinaryWriter"), std::string::npos);
  }
  Bytes bytes{1};
  MemoryStream in(bytes);
  EndianBinaryReader reader(&EndianBitConverter::Big(), &in);
  reader.Close();
  try {
    reader.ReadByte();
    FAIL();
  } catch (const engine::ObjectDisposedException& e) {
    EXPECT_NE(std::string(e.what()).find("EndianBinaryReader"), std::string::npos);
  }

  // A stream built over existing bytes is read-only, while a default-constructed one, like `out`,
  // accepts writes.
  MemoryStream readOnly(bytes);
  try {
    EndianBinaryWriter bad(&EndianBitConverter::Big(), &readOnly);
    FAIL();
  } catch (const engine::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("Stream isn't writable"), std::string::npos);
  }
  EXPECT_THROW(EndianBinaryWriter(nullptr, &out), engine::ArgumentNullException);
  EXPECT_THROW(EndianBinaryReader(&EndianBitConverter::Big(), nullptr), engine::ArgumentNullException);
  EXPECT_THROW(EndianBinaryWriter(&EndianBitConverter::Big(), &out, nullptr), engine::ArgumentNullException);
}

TEST(EndianBitConverter, BothOrdersAndTheirChecks) {
  const auto& big = EndianBitConverter::Big();
  const auto& little = EndianBitConverter::Little();
  EXPECT_EQ(big.GetBytes(int32_t{0x01020304}), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(little.GetBytes(int32_t{0x01020304}), (Bytes{4, 3, 2, 1}));
  EXPECT_EQ(big.GetBytes(uint16_t{0xBEEF}), (Bytes{0xBE, 0xEF}));
  EXPECT_EQ(big.GetBytes(int64_t{-2}), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_EQ(big.GetBytes(1.0), (Bytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(big.GetBytes(true), (Bytes{1}));

  Bytes buffer(6);
  // -1.5f is BF C0 00 00 and lands at offset 2; the bytes around it must stay zero.
  big.CopyBytes(-1.5f, buffer, 2);
  EXPECT_EQ(buffer, (Bytes{0, 0, 0xBF, 0xC0, 0, 0}));
  EXPECT_EQ(big.ToSingle(buffer, 2), -1.5f);
  EXPECT_EQ(little.ToInt16(Bytes{0xFE, 0xFF}, 0), -2);
  EXPECT_EQ(big.ToUInt32(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, 0), 0xFFFFFFFFu);
  EXPECT_EQ(big.ToInt64(big.GetBytes(int64_t{INT64_MIN}), 0), INT64_MIN);
  // NaN compares unequal to itself, so the round trip is checked with `isnan` instead of
  // `EXPECT_EQ`.
  EXPECT_TRUE(std::isnan(big.ToDouble(big.GetBytes(std::nan("")), 0)));
  EXPECT_EQ(big.FromBytes(buffer.data(), 0, 0), 0u);

  try {
    // Four bytes from offset 3 would need a buffer of 7 and this one has 6, so offset 2 is the
    // last that fits.
    big.CopyBytes(int32_t{1}, buffer, 3);
    FAIL();
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_STREQ(e.what(), "Buffer not big enough for value");
  }
  try {
    // A default span has a null data pointer, and that is reported as a null array rather than as
    // a buffer that is too small.
    big.CopyBytes(int32_t{1}, std::span<uint8_t>(), 0);
    FAIL();
  } catch (const engine::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("Byte array must not be null"), std::string::npos);
  }
  // Reading keeps the same bounds as writing: offset 3 runs past the end, a negative offset is out
  // of range and a null span is an error of its own.
  EXPECT_THROW(big.ToInt32(buffer, 3), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(big.ToInt32(buffer, -1), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(big.ToInt32(std::span<const uint8_t>(), 0), engine::ArgumentNullException);
}

}  // namespace
}  // namespace Tessel::Networking
