/*
 * Gives the kinds of collectable fixed numbers, with -1 for none, and a table that pairs each with
 * its name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// The kind of a picked-up collectable and the result of a pick-up.
enum class CollectableCollisionResult : std::int32_t { None = -1, Rune = 0, Food = 1, Mead = 2, Mushrooms = 3, Coin = 4 };

template <>
struct EnumNameTable<CollectableCollisionResult> {
  static constexpr std::string_view kTypeName = "CollectableCollisionResult";
  // A new kind needs a row here and a larger count; raising the count without a row leaves a
  // zeroed entry, whose value is Rune.
  static constexpr std::array<std::pair<std::string_view, CollectableCollisionResult>, 6> kNames = {{
      {"None", CollectableCollisionResult::None},
      {"Rune", CollectableCollisionResult::Rune},
      {"Food", CollectableCollisionResult::Food},
      {"Mead", CollectableCollisionResult::Mead},
      {"Mushrooms", CollectableCollisionResult::Mushrooms},
      {"Coin", CollectableCollisionResult::Coin},
  }};
};

}  // namespace Vellgard
