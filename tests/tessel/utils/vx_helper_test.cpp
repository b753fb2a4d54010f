#include "tessel/utils/vx_helper.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/exception.h"

namespace {

using Tessel::Utils::VxHelper;

TEST(VxHelper, CreateRandomStringIsAGuidPrefix) {
  EXPECT_EQ(VxHelper::CreateRandomString(0), "");
  std::string whole = VxHelper::CreateRandomString(36);
  EXPECT_TRUE(std::regex_match(
      whole, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << whole;
  EXPECT_NE(VxHelper::CreateRandomString(36), whole);
  EXPECT_EQ(VxHelper::CreateRandomString(8).size(), 8u);
}

TEST(VxHelper, CreateRandomStringRejectsLengthsOutsideAGuid) {
  for (int length : {-1, 37})
    EXPECT_THROW(VxHelper::CreateRandomString(length), engine::ArgumentOutOfRangeException);
}

TEST(VxHelper, ColorHexText) {
  EXPECT_EQ(VxHelper::ColorToHex(255, 128, 0, 10), "FF80000A");
  EXPECT_EQ(VxHelper::ColorToHex(0, 0, 0, 0), "00000000");

  struct Case {
    const char* hex;
    ui::Color color;
  } cases[] = {
      {"FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
      {"ff8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
      {"0A0B0C00", {10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1.0f}},
      {"123456zz", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f}},
  };
  for (const auto& c : cases) EXPECT_EQ(VxHelper::HexToColor(c.hex), c.color) << c.hex;
  EXPECT_THROW(VxHelper::HexToColor("FFF"), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(VxHelper::HexToColor("FF80G0"), engine::FormatException);
}

}  // namespace
