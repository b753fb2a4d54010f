#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vellgard {

enum class PRODUCT_ID : std::int32_t { Unset = 0, gems1 = 1, gems2 = 2, gems3 = 3, gems4 = 4, gems5 = 5, gems6 = 6 };

// The store id of a pack is its name; Unset and unknown values have none.
std::optional<std::string> StoreIdOf(PRODUCT_ID id);

}  // namespace Vellgard
