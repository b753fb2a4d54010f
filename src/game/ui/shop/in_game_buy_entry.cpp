/*
 * Gives shop entries their common start-up, click sound and labels.
 */
#include "game/ui/shop/in_game_buy_entry.h"

#include "game/services/i_ui_sounds.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void InGameBuyEntry::Start() {
  // OnClick is virtual, so this base-class pointer still reaches the subclass's override.
  Vellgard::OnClick(button, this, &InGameBuyEntry::OnClick);
  Set();
}

void InGameBuyEntry::OnClick() { UiSounds::Get().PlayUIClick(false); }

void InGameBuyEntry::SetPrice(std::int32_t cost) {
  if (ui::Label* label = priceTxt.Get()) label->SetText(cost == 0 ? "Free" : std::to_string(cost));
}

void InGameBuyEntry::SetName(const std::string& text) {
  if (ui::Label* label = nameTxt.Get()) label->SetText(text);
}

}  // namespace Vellgard
