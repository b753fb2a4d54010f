/*
 * Checks a map that iterates in insertion order while still finding values by key, including after
 * removals.
 */
#include "tessel/utils/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tessel::Utils {
namespace {

std::vector<std::string> Keys(const OrderedMap<std::string, int>& m) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  return keys;
}

TEST(OrderedMap, IteratesInInsertionOrderThroughSetsAndRemoves) {
  OrderedMap<std::string, int> m;
  for (const char* k : {"c", "a", "d", "b"}) m.Set(k, 1);
  // Overwriting a value leaves the key at its original position.
  m.Set("a", 2);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"c", "a", "d", "b"}));
  EXPECT_TRUE(m.Remove("a"));
  EXPECT_FALSE(m.Remove("a"));
  // A new key made through the subscript goes to the end.
  m["e"] = 5;
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"c", "d", "b", "e"}));
  // The index stays right after a remove shifts entries.
  ASSERT_NE(m.Find("b"), nullptr);
  EXPECT_EQ(*m.Find("b"), 1);
  EXPECT_EQ(*m.Find("e"), 5);
  EXPECT_EQ(m.Find("a"), nullptr);
  // The key exists, so its value stays 1.
  EXPECT_FALSE(m.TryAdd("c", 9));
  EXPECT_EQ(*m.Find("c"), 1);
}

}  // namespace
}  // namespace Tessel::Utils
