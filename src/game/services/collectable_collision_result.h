#pragma once

#include <cstdint>

namespace Vellgard {

// The kind of a picked-up collectable and the result of a pick-up.
enum class CollectableCollisionResult : std::int32_t { None = -1, Rune = 0, Food = 1, Mead = 2, Mushrooms = 3, Coin = 4 };

}  // namespace Vellgard
