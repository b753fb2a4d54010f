#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "ui/button.h"

namespace Vellgard {

// A chest of the reveal: closed until tapped, then it bursts open and deals the cards; later
// taps go on to the card table.
class TreasureChest final : public engine::Behaviour {
 public:
  static constexpr float OPENING_TIME = 1.0f;

  engine::Ref<ui::Button> continueButton;
  engine::Ref<engine::GameObject> closedChestGO;
  engine::Ref<engine::GameObject> openChestGO;
  engine::Ref<engine::GameObject> explosionGO;
  bool isOpened = false;
  bool isOpening = false;

  void OnClickContinue();

 protected:
  void Start() override;

 private:
  engine::Task Open();
};

}  // namespace Vellgard
