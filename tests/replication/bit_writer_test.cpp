/*
 * These tests fix the bit layout that BitWriter produces and check that BitReader gets the same
 * values back or throws at the end of the data. Values are packed without padding between them, so
 * a value can start at any bit of a byte. Most tests compare with exact bytes, because a writer
 * and a reader that were wrong in the same way would still agree with each other.
 */
#include "replication/bit_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exception.h"
#include "replication/bit_reader.h"

namespace replication {
namespace {

TEST(BitWriter, PacksLeastSignificantBitFirst) {
  BitWriter w;
  w.WriteBool(true);
  w.WriteBits(0x5, 3);     // 101
  w.WriteBits(0x3FF, 10);  // crosses two byte boundaries
  w.WriteUInt32(0x11223344);
  w.WriteString("Hi");
  // The first byte holds 1, then 101 shifted by one (0x0A), then four ones (0xF0), together 0xFB.
  // The other six ones give 0x3F, and the 32-bit number starts at bit 14. The string is a 16-bit
  // length and its bytes, so 78 bits fill ten bytes.
  const std::vector<uint8_t> expected{0xFB, 0x3F, 0xD1, 0x8C, 0x48, 0x84, 0x00, 0x00, 0x52, 0x1A};
  EXPECT_EQ(w.Bytes(), expected);
  EXPECT_EQ(w.BitCount(), 1U + 3 + 10 + 32 + 16 + 16);

  BitReader r(w.Bytes());
  EXPECT_TRUE(r.ReadBool());
  EXPECT_EQ(r.ReadBits(3), 0x5U);
  EXPECT_EQ(r.ReadBits(10), 0x3FFU);
  EXPECT_EQ(r.ReadUInt32(), 0x11223344U);
  EXPECT_EQ(r.ReadString(), "Hi");
}

TEST(BitWriter, AlignedValuesAreLittleEndian) {
  BitWriter w;
  w.WriteUInt16(0xBEEF);
  w.WriteInt32(-2);
  w.WriteFloat(1.0F);
  w.WriteByteArray(std::vector<uint8_t>{7, 8});
  // -2 becomes FE FF FF FF and 1.0F, which is 0x3F800000, becomes 00 00 80 3F. The byte array has
  // a 32-bit length, unlike the string's 16-bit one.
  const std::vector<uint8_t> expected{0xEF, 0xBE, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                      0x80, 0x3F, 0x02, 0x00, 0x00, 0x00, 0x07, 0x08};
  EXPECT_EQ(w.Bytes(), expected);
}

TEST(BitWriter, AppendKeepsBitsExact) {
  BitWriter inner;
  inner.WriteBits(0x2, 3);
  BitWriter outer;
  outer.WriteBool(true);
  outer.Append(inner);
  outer.WriteBits(0x1, 2);
  // Bit 0 is the bool, the inner 0x2 adds 0x04 and the last 0x1 lands on bit 4 as 0x10, together
  // 0x15. Padding the inner writer to a whole byte would move that last bit.
  EXPECT_EQ(outer.Bytes(), std::vector<uint8_t>{0x15});
  EXPECT_EQ(outer.BitCount(), 6U);
}

// Appending at every bit offset gives the bytes of writing the same bits directly, for
// sections shorter and longer than a machine word.
TEST(BitWriter, AppendAtEveryOffsetMatchesWritingDirectly) {
  for (const int innerBits : {3, 8, 61, 64, 71, 200}) {
    for (int offset = 0; offset < 8; ++offset) {
      SCOPED_TRACE("inner " + std::to_string(innerBits) + " bits at offset " + std::to_string(offset));
      std::vector<uint32_t> pattern;
      for (int b = 0; b < innerBits; ++b) {
        // Sets every third bit. Three does not divide eight, so neighbouring bytes differ and a
        // shifted or swapped byte shows up.
        pattern.push_back(((b * 7 + innerBits) % 3 == 0) ? 1U : 0U);
      }
      BitWriter inner;
      BitWriter direct;
      BitWriter outer;
      direct.WriteBits(0x55, offset);
      outer.WriteBits(0x55, offset);
      for (const uint32_t bit : pattern) {
        inner.WriteBits(bit, 1);
        direct.WriteBits(bit, 1);
      }
      outer.Append(inner);
      // Bits written after the append show that the writer's position is right too, not just the
      // copied bits.
      direct.WriteBits(0x5, 3);
      outer.WriteBits(0x5, 3);
      EXPECT_EQ(outer.Bytes(), direct.Bytes());
      EXPECT_EQ(outer.BitCount(), direct.BitCount());
    }
  }
}

TEST(BitReader, ReadingPastTheEndThrows) {
  const std::vector<uint8_t> bytes{0x05, 0x00, 'a'};  // a string that claims 5 bytes
  BitReader strings(bytes);
  EXPECT_THROW(strings.ReadString(), engine::EndOfStreamException);
  BitReader bits(bytes);
  // 20 of the 24 bits are read, so four are left and asking for five must throw.
  bits.ReadBits(20);
  EXPECT_THROW(bits.ReadBits(5), engine::EndOfStreamException);
}

}  // namespace
}  // namespace replication
