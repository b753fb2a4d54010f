/*
 * Checks that a 12-byte id and its 24-digit hex text convert both ways, with uppercase input
 * accepted but lowercase written.
 */
#include "tessel/utils/document_id.h"

#include <gtest/gtest.h>

#include "engine/exception.h"

namespace Tessel::Utils {
namespace {

TEST(DocumentId, TextIsTwentyFourLowercaseHexDigits) {
  EXPECT_EQ(DocumentId().ToString(), "000000000000000000000000");
  const DocumentId id = DocumentId::Parse("65A1F0C2B3D4E5F601234567");
  EXPECT_EQ(id.ToString(), "65a1f0c2b3d4e5f601234567");
  EXPECT_EQ(id.Bytes()[0], 0x65);
  EXPECT_EQ(id.Bytes()[11], 0x67);
  EXPECT_EQ(DocumentId(id.Bytes()), id);
  EXPECT_EQ(DocumentId::GenerateNewId().ToString().size(), 24u);
}

TEST(DocumentId, RejectsTextsThatAreNotTwentyFourHexDigits) {
  // Empty, 23 and 25 digits, then two texts of the right length that hold a non-hex letter or a
  // leading space.
  for (const char* text : {"", "65a1f0c2b3d4e5f60123456", "65a1f0c2b3d4e5f6012345678",
                           "65a1f0c2b3d4e5f60123456g", " 5a1f0c2b3d4e5f601234567"}) {
    EXPECT_FALSE(DocumentId::TryParse(text)) << text;
    EXPECT_THROW(DocumentId::Parse(text), engine::FormatException) << text;
  }
}

}  // namespace
}  // namespace Tessel::Utils
