#pragma once

#include <functional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/network/root_master_server/treasure_chest_final_drop.h"
#include "game/ui/chests/summary_card.h"
#include "ui/button.h"
#include "ui/layout_group.h"

namespace Vellgard {

// The grid of every drop after the last card, with the continue button that ends the reveal.
class SummaryCards final : public engine::Behaviour {
 public:
  using CardBuilder = std::function<SummaryCard&(engine::Transform& parent)>;

  engine::Ref<engine::GameObject> content;
  CardBuilder cardTemplate;
  engine::Ref<engine::Transform> cardPanel;
  engine::Ref<ui::Button> continueButton;
  engine::Ref<ui::GridLayoutGroup> gridLayoutGroup;

  static int ColumnsFor(std::size_t drops);

  void Set(const std::vector<TreasureChestFinalDrop>& drops);
  void Show(bool show);
  void Hide() { Show(false); }
  void OnClick();

 protected:
  void Start() override;
};

}  // namespace Vellgard
