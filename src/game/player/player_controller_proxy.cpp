/*
 * Drives the players this client neither controls nor owns. Attached enables the component for
 * them and hooks rotation changes, then FixedUpdate runs one ProxyStep at the current server
 * frame. Visibility and team glow also depend on the local player, read through the static lastPos
 * and ClientTeam of PlayerControllerClient, so a proxy that learns its team first has to wait for
 * the local one.
 */
#include "game/player/player_controller_proxy.h"

#include "engine/game_object.h"
#include "game/player/i_animation_controller.h"
#include "game/player/player_controller_client.h"
#include "game/player/player_references.h"
#include "game/services/i_player_ui.h"
#include "game/services/i_watched_area.h"
#include "replication/entity.h"
#include "replication/runtime.h"
#include "replication/state.h"

namespace Vellgard {

void PlayerControllerProxy::Attached() {
  // An object without an entity counts as a proxy too.
  const bool proxy = !(HasEntity() && GetEntity().IsControllerOrOwner());
  SetEnabled(proxy, ControllerType::Proxy);
  if (!proxy) return;
  myTransform_ = &transform();
  PlayerController::Attached();
  if (auto* state = dynamic_cast<replication::State*>(&GetState())) {
    // The callback holds a Ref and tests it on each call, because the player may be gone when the
    // state reports a change.
    engine::Ref<PlayerControllerProxy> self(this);
    state->AddCallback("MainRotation", replication::State::SimpleCallback([self] {
                         if (self) self->OnMainRotationChanged();
                       }));
  }
  SetAttachedOnce(true);
  OnProxyAttached.Invoke(*this);
}

void PlayerControllerProxy::Detached() {
  SetIsEnabled(false);
  clientTeamSub_ = {};
  OnProxyDetached.Invoke(*this);
}

void PlayerControllerProxy::OnMainRotationChanged() {
  auto* references = References();
  auto* root = references != nullptr ? references->SimulationRootTransform() : nullptr;
  if (root == nullptr) return;
  engine::Vector3 euler = root->eulerAngles();
  // Only z comes from the state; the x and y angles are kept as they are.
  euler.z = GetState().MainRotation();
  root->SetEulerAngles(euler);
}

void PlayerControllerProxy::FixedUpdate() {
  if (!IsEnabled()) return;
  auto* runtime = replication::Runtime::Current();
  if (runtime != nullptr) ProxyStep(runtime->ServerFrame());
}

void PlayerControllerProxy::ProxyStep(std::int32_t serverFrame) {
  SetCmdFrame(serverFrame);
  RunWaitingInstructions();
  ClearScheduledInstructions();
  ExecuteActions(serverFrame, true, INPUT_ACTION::Unset);
  OnAfterActionsReceived();
  if (auto* animation = AnimationController()) {
    animation->Update();
    animation->StopAttack();
  }
  UpdateSector();
  CheckPickups();
  // Starting from -1, the first step refreshes at once. A refresh at frame 100 sets the next to
  // 115; if frames jump to 120, it runs there and the next is 135.
  if (CmdFrame() >= nextCanvasRefresh_) {
    nextCanvasRefresh_ = CmdFrame() + CANVAS_REFRESH_FREQUENCY;
    RefreshIsVisibleByClient();
  }
}

// Tests x and y against the watched area, edges included. The light collider has a wider rule: it
// also stays on outside the area while the local player is nearer than LIGHT_COLLIDER_DISTANCE.
void PlayerControllerProxy::RefreshIsVisibleByClient() {
  const engine::Vector3 position = MyTransform().position();
  const auto& area = WatchedArea::Get();
  const engine::Vector3 low = area.LeftDownCornerPos();
  const engine::Vector3 high = area.RightUpCornerPos();
  isVisibleByClient_ =
      position.x >= low.x && position.x <= high.x && position.y >= low.y && position.y <= high.y;
  auto* references = References();
  auto* light = references != nullptr ? references->LightCollider() : nullptr;
  if (light == nullptr) return;
  const bool wanted = isVisibleByClient_ ||
                      (position - PlayerControllerClient::lastPos).magnitude() < LIGHT_COLLIDER_DISTANCE;
  // Touches the collider only on a real change.
  if (light->enabled() != wanted) light->SetEnabled(wanted);
}

void PlayerControllerProxy::OnTeamSet() {
  PlayerController::OnTeamSet();
  ShowTeamVisual();
}

void PlayerControllerProxy::ShowTeamVisual() {
  if (PlayerControllerClient::ClientTeam != TEAM::None) {
    SetTeamVisual(PlayerControllerClient::ClientTeam);
    return;
  }
  engine::Ref<PlayerControllerProxy> self(this);
  // Emptied before the new Add, so that repeated team changes do not pile up handlers.
  clientTeamSub_ = {};
  clientTeamSub_ = PlayerControllerClient::OnClientTeamSet.Add([self](TEAM team) {
    if (self) self->SetTeamVisual(team);
  });
}

void PlayerControllerProxy::SetTeamVisual(TEAM clientTeam) {
  auto* references = References();
  if (auto* ui = references != nullptr ? references->PlayerUI() : nullptr)
    ui->SetHitboxGlow(clientTeam == Team());
}

}  // namespace Vellgard
