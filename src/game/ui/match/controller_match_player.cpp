/*
 * Adapts a PlayerController to the interface the match UI reads, checking on each call that the
 * controller still exists.
 */
#include "game/ui/match/controller_match_player.h"

#include "engine/transform.h"
#include "game/player/player_controller_client.h"
#include "schema/replication_state.h"
#include "schema/stats.h"

namespace Vellgard {

bool ControllerMatchPlayer::HasState() const {
  const PlayerController* c = controller_.Get();
  return c != nullptr && c->HasEntity();
}

std::string ControllerMatchPlayer::PlayerName() const {
  return HasState() ? controller_->GetState().PlayerName() : std::string();
}

std::int32_t ControllerMatchPlayer::Kills() const {
  return HasState() ? controller_->GetState().ActiveStats().Kills() : 0;
}

// Needs only the controller and not its entity, so it can give a position while HasState is false.
engine::Vector3 ControllerMatchPlayer::Position() const {
  const PlayerController* c = controller_.Get();
  return c != nullptr ? c->transform().position() : engine::Vector3{};
}

void ControllerMatchPlayer::OnLeftButtonClicked() {
  // The cast gives null for a controller that is gone as well as for another player's, so both
  // cases drop the press.
  if (auto* local = dynamic_cast<PlayerControllerClient*>(controller_.Get())) local->OnLeftButtonClicked();
}

void ControllerMatchPlayer::OnRightButtonClicked() {
  if (auto* local = dynamic_cast<PlayerControllerClient*>(controller_.Get())) local->OnRightButtonClicked();
}

}  // namespace Vellgard
