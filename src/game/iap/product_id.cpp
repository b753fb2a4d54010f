#include "game/iap/product_id.h"

namespace Vellgard {

// Values 1 to 6 give "gems1" to "gems6"; the range check rejects all others.
std::optional<std::string> StoreIdOf(PRODUCT_ID id) {
  const auto value = static_cast<std::int32_t>(id);
  if (value < 1 || value > 6) return std::nullopt;
  return "gems" + std::to_string(value);
}

}  // namespace Vellgard
