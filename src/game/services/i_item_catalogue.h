#pragma once

#include <cstdint>

#include "game/game_settings/item_type.h"
#include "game/services/service_slot.h"

namespace Vellgard {

// ItemRegistry.GetItem as the account and the challenges use it: a look-up whose result
// they do not read, made for the log line the catalogue writes about an item it lacks.
class IItemCatalogue {
 public:
  virtual ~IItemCatalogue() = default;
  virtual void LookUp(ITEM_TYPE category, std::int32_t id) = 0;
};

class NullItemCatalogue final : public IItemCatalogue {
 public:
  void LookUp(ITEM_TYPE, std::int32_t) override {}
};

using ItemCatalogue = ServiceSlot<IItemCatalogue, NullItemCatalogue>;

}  // namespace Vellgard
