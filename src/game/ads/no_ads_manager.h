#pragma once

#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"

namespace Vellgard {

// The no-ads offer: a panel whose store button opens the shop at the gem packs.
class NoAdsManager final : public PanelSingleton<NoAdsManager> {
 public:
  engine::Ref<ui::Button> storeButton;

  // Showing also logs the offer.
  void Show(bool b) override;
  void OnClickStore();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
