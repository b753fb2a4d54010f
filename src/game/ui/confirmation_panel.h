/*
 * Keeps one question at a time: a text in the label and an action to run on confirm. The Show
 * methods build the text and go through SetNShow, which replaces both before the panel appears.
 * Start connects the two buttons to handlers of the derived class T, so T has to be the class that
 * inherits from this template.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ref.h"
#include "game/services/i_shop_screen.h"
#include "game/ui/on_click.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// A yes/no question that runs an action on confirm, with the shop's shortcut questions.
// Cancel hides the panel; confirm hides it and runs the action (which stays stored).
template <class T>
class ConfirmationPanel : public PanelSingleton<T> {
 public:
  engine::Ref<ui::Button> cancelButton;
  engine::Ref<ui::Button> confirmButton;
  engine::Ref<ui::Label> messageText;
  std::function<void()> OnConfirm;

  void SetNShow(const std::string& msg, std::function<void()> callback) {
    if (ui::Label* label = messageText.Get()) label->SetText(msg);
    OnConfirm = std::move(callback);
    this->Show(true);
  }

  void ShowInsufficientGems() {
    // The shop is looked up when the player confirms, not when the question is shown.
    SetNShow("Not enough gems.\n\nDo you want to get some?", [] { ShopScreen::Get().ShowAndScrollToGems(); });
  }
  void ShowInsufficientGold() {
    SetNShow("Not enough gold.\n\nDo you want to get some?", [] { ShopScreen::Get().ShowAndScrollToGold(); });
  }
  void ShowInsufficientCards() {
    SetNShow("Not enough item cards.\n\nDo you want to get some?", [] { ShopScreen::Get().ShowAndScrollToTreasures(); });
  }
  void ShowBuyForGold(std::int32_t price, const std::string& what, std::function<void()> cb) {
    // With price 50 and what "Sword" the text reads "Buy Sword for 50 gold?".
    SetNShow("Buy " + what + " for " + std::to_string(price) + " gold?", std::move(cb));
  }
  void ShowBuyForGems(std::int32_t price, const std::string& what, std::function<void()> cb) {
    SetNShow("Buy " + what + " for " + std::to_string(price) + " gems?", std::move(cb));
  }

  virtual void OnClickConfirm() {
    // Hidden before the action runs, so an action that asks a further question through this panel
    // does not have it hidden again.
    this->Hide();
    if (OnConfirm) {
      // A copy is called because the action may itself call SetNShow, which would replace
      // OnConfirm while it is still running.
      const auto action = OnConfirm;
      action();
    }
  }
  void OnClickCancel() { this->Hide(); }

 protected:
  void Start() override {
    OnClick(cancelButton, static_cast<T*>(this), &T::OnClickCancel);
    OnClick(confirmButton, static_cast<T*>(this), &T::OnClickConfirm);
  }
  void RemapReferences(const engine::ObjectMap& map) override {
    PanelSingleton<T>::RemapReferences(map);
    map.Remap(cancelButton);
    map.Remap(confirmButton);
    map.Remap(messageText);
  }
};

}  // namespace Vellgard
