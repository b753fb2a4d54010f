/*
 * Checks the lookup between enum values and names in both directions: names must match exactly, an
 * unknown name throws, and a value without a name is written as its number.
 */
#include "base/tools/enum_ext.h"

#include <gtest/gtest.h>

#include "base/slog/enums/log_category.h"
#include "base/slog/enums/log_level.h"

namespace {

using Vellgard::EnumExt;
using Vellgard::LogCategory;
using Vellgard::LogLevel;

TEST(EnumExt, NamesAreExactAndCaseSensitive) {
  EXPECT_TRUE(EnumExt::Has<LogCategory>("MASTER_SERVER"));
  EXPECT_TRUE(EnumExt::Has<LogCategory>("HIGH_LEVEL"));
  EXPECT_TRUE(EnumExt::Has<LogLevel>("DEBUG"));
  EXPECT_FALSE(EnumExt::Has<LogCategory>("master_server"));
  // 3000 is the value of MONITOR, but a number does not count as a name.
  EXPECT_FALSE(EnumExt::Has<LogLevel>("3000"));
  EXPECT_FALSE(EnumExt::Has<LogLevel>(""));
  EXPECT_EQ(EnumExt::ForName<LogCategory>("BUILD"), LogCategory::BUILD);
  EXPECT_EQ(static_cast<int>(EnumExt::ForName<LogLevel>("MONITOR")), 3000);
  // This pins the size of the cached table, so adding or removing a category means changing the
  // number here.
  EXPECT_EQ(EnumExt::GetEnumCache<LogCategory>().size(), 29u);
}

TEST(EnumExt, UnknownNameThrowsWithTypeAndName) {
  try {
    EnumExt::ForName<LogCategory>("Root");
    FAIL() << "no exception";
  } catch (const engine::Exception& e) {
    EXPECT_EQ(e.Message(), "Enum value LogCategory.Root does not exist!");
  }
}

TEST(EnumExt, NameOfUnnamedValueIsItsNumber) {
  EXPECT_EQ(EnumExt::NameOf(LogCategory::STATUS_EFFECTS), "STATUS_EFFECTS");
  EXPECT_EQ(EnumExt::NameOf(static_cast<LogCategory>(27)), "27");
}

}  // namespace
