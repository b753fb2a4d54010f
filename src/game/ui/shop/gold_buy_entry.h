/*
 * Declares the shop entry that sells one coin package.
 */
#pragma once

#include <optional>

#include "game/game_settings/challenge_enums.h"
#include "game/game_settings/gold_registry.h"
#include "game/ui/shop/in_game_buy_entry.h"

namespace Vellgard {

// A coin package for gems.
class GoldBuyEntry final : public InGameBuyEntry {
 public:
  // Has to be set before Start, which looks it up through Set.
  GOLD_PACKAGE_ID goldPackage = GOLD_PACKAGE_ID::Unset;
  // Empty until Set finds goldPackage.
  std::optional<GoldPackage> package;

  void Set() override;
  void OnClick() override;
};

}  // namespace Vellgard
