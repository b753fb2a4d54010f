/*
 * Pins the byte layout of the networking serializers and how they behave on damaged input. Values
 * are written through a Serializer or ToBytes and compared with literal bytes, and bytes are fed
 * back through SerializablePacket::FromBytes into a reader or a packet. PointPacket serves the
 * packet, list and sequence tests. Numbers go most significant byte first, with four-byte counts
 * for dictionaries and lists and two-byte lengths for the strings inside them. Data that ends too
 * early is expected to raise EndOfStreamException.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exception.h"
#include "tessel/networking/list_packet.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/networking/serializer.h"

namespace Tessel::Networking {
namespace {

using Bytes = std::vector<uint8_t>;
using SE = SerializationExtensions;

// A packet whose fields go on the wire in an order of its own.
struct PointPacket : SerializablePacket {
  int32_t X = 0;
  std::string Name;
  StringDictionary Properties;
  // The bytes carry no field names or tags, so FromBinaryReader must take the fields in exactly
  // this order: Name, X, then Properties with its own length in front.
  void ToBinaryWriter(EndianBinaryWriter& w) const override {
    w.Write(Name);
    w.Write(X);
    SE::WriteDictionary(w, Properties);
  }
  void FromBinaryReader(EndianBinaryReader& r) override {
    Name = r.ReadString();
    X = r.ReadInt32();
    Properties = SE::ReadDictionary(r);
  }
};

// Returns one dictionary field as it stands on the wire, including the outer byte length that
// WriteDictionary adds. Taking a pointer lets the tests write a missing dictionary as well as an
// empty one.
Bytes Field(const StringDictionary* d) {
  return Serializer::Write([&](EndianBinaryWriter& w) { SE::WriteDictionary(w, d); }).ToBytes();
}

TEST(DictionaryField, MissingEmptyAndOnePairAsFixedBytes) {
  StringDictionary empty;
  StringDictionary one{{"a", "b"}};
  // The first four bytes are the length of the body in bytes, not the number of pairs. A missing
  // dictionary is length 0 with no body; an empty one is length 4, the body being just the count
  // 0.
  EXPECT_EQ(Field(nullptr), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(Field(&empty), (Bytes{0, 0, 0, 4, 0, 0, 0, 0}));
  // 0x0A is 10: four bytes of count, then 2 + 1 for the key and 2 + 1 for the value.
  EXPECT_EQ(Field(&one), (Bytes{0, 0, 0, 0x0A, 0, 0, 0, 1, 0, 1, 'a', 0, 1, 'b'}));

  for (const Bytes& bytes : {Field(nullptr), Field(&empty)}) {
    // The stale pair proves that the callback ran and replaced the old contents. Both forms read
    // back as an empty dictionary, so the difference between missing and empty is lost on reading.
    StringDictionary read{{"stale", "x"}};
    auto reader = Serializer::Read([&](EndianBinaryReader& r) { read = SE::ReadDictionary(r); });
    SerializablePacket::FromBytes(bytes, reader);
    EXPECT_EQ(read.Count(), 0u);
  }
}

TEST(DictionaryField, KeepsInsertionOrderAndSkipsByLength) {
  StringDictionary d;
  d.Set("zeta", "1");
  d.Set("alpha", "2");
  d.Set("mid", "3");
  d.Set("zeta", "4");  // keeps its place
  StringDictionary read;
  int32_t after = 0;
  auto reader = Serializer::Read([&](EndianBinaryReader& r) {
    read = SE::ReadDictionary(r);
    // Reading 77 correctly shows that the dictionary stopped exactly at the end of its field; one
    // byte more or less would shift this integer.
    after = r.ReadInt32();
  });
  Bytes bytes = Serializer::Write([&](EndianBinaryWriter& w) {
                  SE::WriteDictionary(w, d);
                  w.Write(int32_t{77});
                }).ToBytes();
  SerializablePacket::FromBytes(bytes, reader);
  std::vector<std::string> keys;
  for (const auto& [k, v] : read) keys.push_back(k + "=" + v);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta=4", "alpha=2", "mid=3"}));
  EXPECT_EQ(after, 77);
}

TEST(DictionaryBody, CountFormAndMergingRead) {
  StringDictionary d{{"k", "v"}};
  // ToBytes gives the body alone, without the byte length that WriteDictionary puts in front of
  // it.
  EXPECT_EQ(SE::ToBytes(d), (Bytes{0, 0, 0, 1, 0, 1, 'k', 0, 1, 'v'}));
  EXPECT_EQ(SE::ToBytes(static_cast<const StringDictionary*>(nullptr)), (Bytes{0, 0, 0, 0}));
  // Reading into a filled dictionary merges: "k" is in the data and gets the new value, "first" is
  // not and survives.
  StringDictionary target{{"k", "old"}, {"first", "1"}};
  SE::FromBytes(target, SE::ToBytes(d));
  EXPECT_EQ(target, (StringDictionary{{"k", "v"}, {"first", "1"}}));
  StringDictionary untouched;
  SE::FromBytes(untouched, Bytes{0xFF, 0xFF, 0xFF, 0xFF});  // negative count reads nothing
  EXPECT_EQ(untouched.Count(), 0u);
  EXPECT_EQ(SE::ToReadableString(StringDictionary{{"a", "1"}, {"b", "2"}}), "[a : 1; b : 2]");
  EXPECT_EQ(SE::ToReadableString(nullptr), "none");
  EXPECT_EQ(SE::ToReadableString(StringDictionary{}), "none");
}

// A field's length larger than what follows: the bytes that are there are parsed, and only
// a dictionary that is itself cut short fails, with the text of its own missing bytes.
TEST(DictionaryField, ALengthPastTheEndParsesTheBytesThatAreThere) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* failure;  // null: reads the pair a=b
  };
  // In the first case two of the count's four bytes are there, so two are missing. In the second
  // the data ends after the key, where the two length bytes of the value should follow. In the
  // third 16 bytes are announced and 10 are there, which is enough for the whole pair.
  const Case cases[] = {
      {"2 GiB announced", {0x7F, 0xFF, 0xFF, 0xFF, 0, 0}, "End of stream reached with 2 bytes left to read."},
      {"value cut off",
       {0, 0, 0, 0x0A, 0, 0, 0, 1, 0, 1, 'a'},
       "End of stream reached with 2 bytes left to read."},
      {"complete pair, 16 announced", {0, 0, 0, 0x10, 0, 0, 0, 1, 0, 1, 'a', 0, 1, 'b'}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringDictionary read;
    auto reader = Serializer::Read([&](EndianBinaryReader& r) { read = SE::ReadDictionary(r); });
    if (!c.failure) {
      SerializablePacket::FromBytes(c.bytes, reader);
      EXPECT_EQ(read, (StringDictionary{{"a", "b"}}));
      continue;
    }
    try {
      SerializablePacket::FromBytes(c.bytes, reader);
      // Reached only if nothing was thrown; without it a read that succeeds by mistake would pass.
      // An exception of another type is not caught below and fails the test too.
      ADD_FAILURE() << "read without an error";
    } catch (const engine::EndOfStreamException& e) {
      EXPECT_EQ(e.Message(), c.failure);
    }
  }
}

TEST(HostileLengths, FailAtOnceWithEndOfStream) {
  StringDictionary d;
  // The announced count is 2147483647. EXPECT_THROW accepts only the named type, so running out of
  // memory while making room for that many entries would fail the test.
  EXPECT_THROW(SE::FromBytes(d, Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0, 1}), engine::EndOfStreamException);
  std::vector<std::string> texts;
  EXPECT_THROW(SE::FromBytes(texts, Bytes{0x7F, 0xFF, 0xFF, 0xFF}), engine::EndOfStreamException);
  ListPacket<PointPacket> list;
  EXPECT_THROW(SerializablePacket::FromBytes(Bytes{0x7F, 0xFF, 0xFF, 0xFF}, list), engine::EndOfStreamException);
}

TEST(SerializablePacket, FieldsInOwnOrderTrailingBytesIgnoredShortFails) {
  PointPacket p;
  p.X = 5;
  p.Name = "n";
  Bytes bytes = p.ToBytes();
  // Name takes 2 + 1 bytes, X takes 4, and the empty Properties take 4 for the length and 4 for
  // the count, 15 in all.
  EXPECT_EQ(bytes, (Bytes{0, 1, 'n', 0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0, 0}));
  bytes.push_back(0xEE);
  PointPacket q;
  // Comparing addresses shows that the result is the packet passed in, not a copy.
  EXPECT_EQ(&SerializablePacket::FromBytes(bytes, q), &q);
  EXPECT_EQ(q.X, 5);
  EXPECT_EQ(q.Name, "n");
  // Five bytes keep the whole name but only two of the four bytes of X.
  bytes.resize(5);
  EXPECT_THROW(SerializablePacket::FromBytes(bytes, q), engine::EndOfStreamException);
}

TEST(SmallArray, CountByteMissingAndLimit) {
  auto write = [](const std::optional<std::vector<float>>& v) {
    return Serializer::Write([&](EndianBinaryWriter& w) { SerializablePacket::WriteSmallArray(v, w); }).ToBytes();
  };
  EXPECT_EQ(write(std::nullopt), (Bytes{0}));
  EXPECT_EQ(write(std::vector<float>{2.0f}), (Bytes{1, 0x40, 0, 0, 0}));
  // 255 is the largest count that fits in the single count byte, giving 1 + 1020 bytes. One
  // element more must throw, since 256 would wrap to a count of 0.
  EXPECT_EQ(write(std::vector<float>(255)).size(), 1u + 255 * 4);
  EXPECT_THROW(write(std::vector<float>(256)), engine::ArgumentException);

  // Starts with a value, so that finding none afterwards can only come from the read.
  std::optional<std::vector<float>> read = std::vector<float>{9};
  auto reader = Serializer::Read([&](EndianBinaryReader& r) { read = SerializablePacket::ReadSmallArray(r); });
  SerializablePacket::FromBytes(Bytes{0}, reader);
  EXPECT_FALSE(read.has_value());  // an empty array reads back as missing
  SerializablePacket::FromBytes(Bytes{1, 0x40, 0, 0, 0}, reader);
  EXPECT_EQ(read, (std::vector<float>{2.0f}));
}

TEST(ListPacket, CountThenItemsAndAppendsOnRead) {
  PointPacket a;
  a.X = 1;
  ListPacket<PointPacket> list(a);
  Bytes bytes = list.ToBytes();
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0, 0, 0, 1}));
  ListPacket<PointPacket> target;
  // The two items already there tell appending from replacing: 10 and 11 must stay in place and
  // the item read must land at index 2.
  target.Items.resize(2);
  target.Items[0].X = 10;
  target.Items[1].X = 11;
  SerializablePacket::FromBytes(bytes, target);
  ASSERT_EQ(target.Items.size(), 3u);
  EXPECT_EQ(target.Items[0].X, 10);
  EXPECT_EQ(target.Items[1].X, 11);
  EXPECT_EQ(target.Items[2].X, 1);
}

TEST(SequenceHelpers, TextsPacketsAndNumberDictionaries) {
  // A text on its own is just its UTF-8 bytes with no length in front, and "é" takes two of them.
  // Texts inside a list do get a length, as the next check shows.
  EXPECT_EQ(SE::ToBytes(std::string_view("hé")), (Bytes{'h', 0xC3, 0xA9}));
  std::vector<std::string> texts{"x"};
  EXPECT_EQ(SE::ToBytes(std::vector<std::string>{"a", ""}), (Bytes{0, 0, 0, 2, 0, 1, 'a', 0, 0}));
  SE::FromBytes(texts, SE::ToBytes(std::vector<std::string>{"a", ""}));
  EXPECT_EQ(texts, (std::vector<std::string>{"x", "a", ""}));

  std::vector<PointPacket> points(2);
  points[1].X = 3;
  std::vector<PointPacket> readPoints;
  SE::FromBytes(readPoints, SE::ToBytes(points), [] { return PointPacket(); });
  ASSERT_EQ(readPoints.size(), 2u);
  EXPECT_EQ(readPoints[1].X, 3);

  // -1 is written in two's complement, hence four 0xFF bytes. The 1.5f further down is the IEEE
  // 754 pattern 0x3FC00000.
  EXPECT_EQ(SE::ToBytes(IntIntDictionary{{1, -1}}), (Bytes{0, 0, 0, 1, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(SE::ToBytes(StringIntDictionary{{"a", 2}}), (Bytes{0, 0, 0, 1, 0, 1, 'a', 0, 0, 0, 2}));
  EXPECT_EQ(SE::ToBytes(StringFloatDictionary{{"a", 1.5f}}), (Bytes{0, 0, 0, 1, 0, 1, 'a', 0x3F, 0xC0, 0, 0}));
  StringFloatDictionary f{{"a", 0.0f}, {"b", 1.0f}};
  SE::FromBytes(f, SE::ToBytes(StringFloatDictionary{{"a", 1.5f}}));
  EXPECT_EQ(f, (StringFloatDictionary{{"a", 1.5f}, {"b", 1.0f}}));
  IntIntDictionary ii;
  SE::FromBytes(ii, SE::ToBytes(IntIntDictionary{{7, 8}, {-1, 0}}));
  EXPECT_EQ(ii, (IntIntDictionary{{7, 8}, {-1, 0}}));

  // A null packet is an error, unlike a null dictionary, which has a wire form of its own.
  EXPECT_THROW(
      Serializer::Write([](EndianBinaryWriter& w) { SE::Write(w, static_cast<const SerializablePacket*>(nullptr)); })
          .ToBytes(),
      engine::ArgumentNullException);
}

// A Serializer holds either a write or a read callback. Using it in the other direction must throw
// InvalidOperationException instead of quietly doing nothing.
TEST(Serializer, OnlyWorksInItsDirection) {
  auto writer = Serializer::Write([](EndianBinaryWriter& w) { w.Write(uint8_t{1}); });
  EXPECT_EQ(writer.ToBytes(), (Bytes{1}));
  EXPECT_THROW(SerializablePacket::FromBytes(Bytes{1}, writer), engine::InvalidOperationException);
  auto reader = Serializer::Read([](EndianBinaryReader&) {});
  EXPECT_THROW(reader.ToBytes(), engine::InvalidOperationException);
}

}  // namespace
}  // namespace Tessel::Networking
