#pragma once

#include "game/services/i_shop_screen.h"

namespace Vellgard {

// The shop behind the ShopScreen slot: each call reaches the shop's registered instance,
// when there is one.
class ShopScreenService final : public IShopScreen {
 public:
  void Show(bool show) override;
  void ShowAndScrollToGems() override;
  void ShowAndScrollToGold() override;
  void ShowAndScrollToTreasures() override;
  void RefreshNotifications() override;
};

}  // namespace Vellgard
