/*
 * Declares the panel that holds one pending item from SetNShow until a hand button is clicked.
 */
#pragma once

#include <memory>

#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/complete_item.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"

namespace Vellgard {

// Asks which hand a one-handed weapon goes to.
class EquipPopUpMessage final : public PanelSingleton<EquipPopUpMessage> {
 public:
  engine::Ref<ui::Button> mainWeaponButton;
  engine::Ref<ui::Button> offWeaponButton;
  // Replaced by each SetNShow and kept after the panel closes; while it is null, a click on either
  // hand only hides the panel.
  std::shared_ptr<const CompleteItem> currentItem;

  void Show(bool show) override;
  void SetNShow(std::shared_ptr<const CompleteItem> item);
  void OnClickMain();
  void OnClickOff();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
