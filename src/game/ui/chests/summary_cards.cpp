/*
 * Fills a grid with one card per drop and ends the reveal when the player continues. Set sizes the
 * grid and builds the cards without showing them; Show makes them visible later, once the last
 * card is discarded.
 */
#include "game/ui/chests/summary_cards.h"

#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void SummaryCards::Start() {
  Hide();
  Vellgard::OnClick(continueButton, this, &SummaryCards::OnClick);
}

int SummaryCards::ColumnsFor(std::size_t drops) {
  // Four drops form two rows of two, where the next rule would leave one card alone below three.
  if (drops == 4) return 2;
  if (drops <= 6) return 3;
  if (drops <= 8) return 4;
  return 5;
}

void SummaryCards::Set(const std::vector<TreasureChestFinalDrop>& drops) {
  if (ui::GridLayoutGroup* grid = gridLayoutGroup.Get()) {
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = ColumnsFor(drops.size());
  }
  engine::Transform* panel = cardPanel.Get();
  if (panel == nullptr || !cardTemplate) return;
  for (const auto& drop : drops) cardTemplate(*panel).Set(drop);
}

void SummaryCards::Show(bool show) {
  if (engine::GameObject* go = content.Get()) go->SetActive(show);
}

void SummaryCards::OnClick() {
  Hide();
  if (const auto manager = TreasureChestManager::Instance()) manager->Finish();
}

}  // namespace Vellgard
