#pragma once

#include <string>

#include "engine/ref.h"
#include "game/player/player_controller.h"
#include "game/services/i_local_player.h"

namespace Vellgard {

// A player controller of the match as the in-match interface reads it. Reads nothing once the
// controller is gone; button presses reach it only when it is the local player's.
class ControllerMatchPlayer final : public ILocalPlayer {
 public:
  explicit ControllerMatchPlayer(PlayerController& controller) : controller_(&controller) {}

  const PlayerController* Controller() const { return controller_.Get(); }

  bool HasState() const override;
  std::string PlayerName() const override;
  std::int32_t Kills() const override;
  engine::Vector3 Position() const override;
  void OnLeftButtonClicked() override;
  void OnRightButtonClicked() override;

 private:
  engine::Ref<PlayerController> controller_;
};

}  // namespace Vellgard
