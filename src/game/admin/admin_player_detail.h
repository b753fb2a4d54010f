/*
 * Holds references to the texts and buttons of a single panel about one player, leaving it to
 * other code to fill and connect them.
 */
#pragma once

#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// One player's details for the administrator; textContent is rich text.
class AdminPlayerDetail final : public PanelSingleton<AdminPlayerDetail> {
 public:
  engine::Ref<ui::Label> textContent;
  engine::Ref<ui::Label> playerName;
  // This button and the next five share their names with buttons of AdminMenu, but are separate
  // references.
  engine::Ref<ui::Button> loginButton;
  engine::Ref<ui::Button> purchaseButton;
  engine::Ref<ui::Button> gameButton;
  engine::Ref<ui::Button> spendingButton;
  engine::Ref<ui::Button> feedbackButton;
  engine::Ref<ui::Button> questButton;
  engine::Ref<ui::Button> clickButton;
};

}  // namespace Vellgard
