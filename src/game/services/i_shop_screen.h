#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The shop panel (ShopUI) as the menu, the popups and the offers open it, and its badges as
// the hub refreshes them. Each call does nothing while the shop does not exist.
class IShopScreen {
 public:
  virtual ~IShopScreen() = default;
  virtual void Show(bool show) = 0;
  virtual void ShowAndScrollToGems() = 0;
  virtual void ShowAndScrollToGold() = 0;
  virtual void ShowAndScrollToTreasures() = 0;
  // ShopUI.RefreshNotifications.
  virtual void RefreshNotifications() = 0;
};

class NullShopScreen final : public IShopScreen {
 public:
  void Show(bool) override {}
  void ShowAndScrollToGems() override {}
  void ShowAndScrollToGold() override {}
  void ShowAndScrollToTreasures() override {}
  void RefreshNotifications() override {}
};

using ShopScreen = ServiceSlot<IShopScreen, NullShopScreen>;

}  // namespace Vellgard
