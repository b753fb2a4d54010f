#include "tessel/utils/vx_helper.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/exception.h"

namespace {

using Tessel::Utils::VxHelper;

TEST(VxHelper, CreateRandomStringIsAGuidPrefix) {
  EXPECT_EQ(VxHelper::CreateRandomString(0), "");
  std::string whole = VxHelper::CreateRandomString(36);
  EXPECT_TRUE(std::regex_match(whole, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << whole;
  EXPECT_NE(VxHelper::CreateRandomString(36), whole);
  EXPECT_EQ(VxHelper::CreateRandomString(8).size(), 8u);
}

TEST(VxHelper, CreateRandomStringRejectsLengthsOutsideAGuid) {
  for (int length : {-1, 37}) EXPECT_THROW(VxHelper::CreateRandomString(length), engine::ArgumentOutOfRangeException);
}

}  // namespace
