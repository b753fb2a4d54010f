/*
 * Asks for a payment and keeps the action to run until yes is clicked; no only hides the dialog.
 */
#include "game/ads/pay_confirmation.h"

#include "engine/object_map.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void PayConfirmation::Start() {
  Hide();
  OnClick(yesButton, this, &PayConfirmation::OnClickYes);
  OnClick(noButton, this, &PayConfirmation::OnClickNo);
}

void PayConfirmation::SetNShow(int coins, int runes, std::function<void()> cb) {
  if (ui::Label* label = payText.Get()) label->SetText(ConstructString(coins, runes));
  callback = std::move(cb);
  Show(true);
}

// For example, 5 and 0 give "Pay 5 coins?", while 0 and 2 give "Pay 2 runes?".
std::string PayConfirmation::ConstructString(int coins, int runes) {
  std::string text = "Pay ";
  if (coins > 0) {
    text += std::to_string(coins) + " coins";
    if (runes > 0) text += " and " + std::to_string(runes) + " runes";
  } else if (runes > 0) {
    text += std::to_string(runes) + " runes";
  }
  return text + "?";
}

void PayConfirmation::Show(bool b) {
  if (engine::GameObject* go = content.Get()) go->SetActive(b);
}

void PayConfirmation::OnClickYes() {
  // Hidden before the action runs; the other way round, a new question asked by the action would
  // be closed at once.
  Hide();
  // A copy runs, so the action may ask a new question (and replace itself) safely.
  std::function<void()> action = callback;
  if (action) action();
}

void PayConfirmation::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(content);
  map.Remap(yesButton);
  map.Remap(noButton);
  map.Remap(payText);
}

}  // namespace Vellgard
