/*
 * Checks random identifier text and the conversion between colours and hex digits. Random strings
 * are cut from a version-4 GUID, which limits their length to 36. The colour conversion writes
 * four channels but takes only three from text.
 */
#include "tessel/utils/vx_helper.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/exception.h"

namespace {

using Tessel::Utils::VxHelper;

// A lower-case version-4 GUID text. (std::regex trips a false gcc warning in sanitized builds.)
bool IsGuidText(std::string_view text) {
  // In this mask x is any lowercase hex digit and y the variant digit; the hyphens and the 4 must
  // match exactly.
  constexpr std::string_view shape = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    char c = text[i];
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    switch (shape[i]) {
      case 'x':
        if (!hex) return false;
        break;
      case 'y':
        if (c != '8' && c != '9' && c != 'a' && c != 'b') return false;
        break;
      default:
        if (c != shape[i]) return false;
    }
  }
  return true;
}

TEST(VxHelper, CreateRandomStringIsAGuidPrefix) {
  EXPECT_EQ(VxHelper::CreateRandomString(0), "");
  std::string whole = VxHelper::CreateRandomString(36);
  EXPECT_TRUE(IsGuidText(whole)) << whole;
  EXPECT_NE(VxHelper::CreateRandomString(36), whole);
  EXPECT_EQ(VxHelper::CreateRandomString(8).size(), 8u);
}

TEST(VxHelper, CreateRandomStringRejectsLengthsOutsideAGuid) {
  // The nearest lengths on either side of the valid range 0 to 36.
  for (int length : {-1, 37})
    EXPECT_THROW(VxHelper::CreateRandomString(length), engine::ArgumentOutOfRangeException);
}

TEST(VxHelper, ColorHexText) {
  // Each channel takes two digits, so 10 is padded to 0A.
  EXPECT_EQ(VxHelper::ColorToHex(255, 128, 0, 10), "FF80000A");
  EXPECT_EQ(VxHelper::ColorToHex(0, 0, 0, 0), "00000000");

  // Digits after the sixth are ignored: the 00 alpha still gives 1.0, and "zz" raises no error.
  struct Case {
    const char* hex;
    engine::Color color;
  } cases[] = {
      {"FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
      {"ff8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
      {"0A0B0C00", {10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1.0f}},
      {"123456zz", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f}},
  };
  for (const auto& c : cases) EXPECT_EQ(VxHelper::HexToColor(c.hex), c.color) << c.hex;
  // Too few digits is a range error, while a bad digit among the first six is a format error.
  EXPECT_THROW(VxHelper::HexToColor("FFF"), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(VxHelper::HexToColor("FF80G0"), engine::FormatException);
}

}  // namespace
