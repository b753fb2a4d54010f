#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// The character screen's daily reward button: a countdown to the next reward, or an
// inviting look once it is ready.
class DailyRewardButton final : public engine::Behaviour {
 public:
  // The attention look while the reward waits (after the tutorial).
  engine::Ref<engine::GameObject> attention;
  engine::Ref<ui::Label> countdownText;
  engine::Ref<ui::Button> button;
  engine::Ref<engine::GameObject> collectGO;
  engine::Ref<engine::GameObject> countdownGO;

  void Refresh();
  void OnClick();
  bool ReadyToBeCollected() const { return readyToBeCollected; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetLooks(bool collect, bool countdown);

  bool timerON = false;
  float timer = 0;
  bool readyToBeCollected = false;
};

}  // namespace Vellgard
