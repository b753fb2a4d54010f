/*
 * Checks that a null pointer and an empty map both count as empty, and that an absent key reads as
 * an empty list.
 */
#include "base/tools/dictionary_utils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Vellgard::DictionaryUtils;

TEST(DictionaryUtils, MissingOrEmptyMapsAndAbsentKeys) {
  std::map<std::string, std::vector<int>> map;
  // A bare nullptr has no map type to deduce, so it is spelled out.
  EXPECT_TRUE(DictionaryUtils::IsNullOrEmpty<decltype(map)>(nullptr));
  EXPECT_TRUE(DictionaryUtils::IsNullOrEmpty(&map));
  map["a"] = {1, 2};
  EXPECT_FALSE(DictionaryUtils::IsNullOrEmpty(&map));
  EXPECT_EQ(DictionaryUtils::GetOrEmpty(map, "a"), (std::vector<int>{1, 2}));
  EXPECT_TRUE(DictionaryUtils::GetOrEmpty(map, "b").empty());
}

}  // namespace
