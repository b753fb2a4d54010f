#pragma once

#include <cstdint>

#include "engine/event.h"
#include "game/player/player_controller.h"

namespace Vellgard {

// Another client's player on this client: moved by the replicated transform, it runs no
// commands, only the blueprints the server's instructions start, its animation, sector and
// pickups, and a visibility test every 15 frames.
class PlayerControllerProxy : public PlayerController {
 public:
  static constexpr std::int32_t CANVAS_REFRESH_FREQUENCY = 15;
  // Nearer than this to the local player, a player's light collider stays on.
  static constexpr float LIGHT_COLLIDER_DISTANCE = 15.0F;

  static inline engine::Event<PlayerControllerProxy&> OnProxyAttached;
  static inline engine::Event<PlayerControllerProxy&> OnProxyDetached;

  void Attached() override;
  void Detached() override;
  void ExecuteCommand(replication::Command&, bool) override {}
  bool IsVisibleByClient() const override { return isVisibleByClient_; }
  void OnTeamSet() override;

  // One fixed simulation frame of a remote player at the given server frame.
  void ProxyStep(std::int32_t serverFrame);
  void RefreshIsVisibleByClient();
  // The ring now when the local player's team is known, else once it is.
  void ShowTeamVisual();
  // Colours the hitbox ring friendly when the local player is on this player's team.
  void SetTeamVisual(TEAM clientTeam);
  void OnMainRotationChanged();

  std::int32_t NextCanvasRefresh() const { return nextCanvasRefresh_; }

 protected:
  void FixedUpdate() override;

 private:
  bool isVisibleByClient_ = false;
  std::int32_t nextCanvasRefresh_ = -1;
  engine::Subscription clientTeamSub_;
};

}  // namespace Vellgard
