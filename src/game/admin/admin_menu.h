/*
 * Holds references to the buttons of a single menu panel; what a click does is not decided here.
 */
#pragma once

#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"

namespace Vellgard {

// The administrator's menu of log lists.
class AdminMenu final : public PanelSingleton<AdminMenu> {
 public:
  engine::Ref<ui::Button> loginButton;
  engine::Ref<ui::Button> playerButton;
  engine::Ref<ui::Button> purchaseButton;
  engine::Ref<ui::Button> gameButton;
  engine::Ref<ui::Button> spendingButton;
  engine::Ref<ui::Button> feedbackButton;
  engine::Ref<ui::Button> questButton;
  // AdminPlayerDetail has no button of this name, but has clickButton, which this menu does not.
  engine::Ref<ui::Button> onlinePlayerButton;
};

}  // namespace Vellgard
