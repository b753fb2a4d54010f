#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/game_settings/requirement.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"

namespace Vellgard {

// Says which currency is missing (coins or runes) and offers the way to the shop.
class InsufficientFundsManager final : public PanelSingleton<InsufficientFundsManager> {
 public:
  engine::Ref<ui::Button> storeButton;
  engine::Ref<engine::GameObject> coinImageGO;
  engine::Ref<engine::GameObject> runeImageGO;
  engine::Ref<engine::GameObject> coinTextGO;
  engine::Ref<engine::GameObject> runeTextGO;

  // Coins or Gems show their message; anything else is refused with an error line.
  void SetNShow(REQUIREMENT req);
  void HideAllContent();
  void OnClickStore();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
