/*
 * Drives the ship and the camera zoom from replicated state, on clients that neither control nor
 * own the entity. Attached registers callbacks for Countdown and Stage and enters the waiting
 * stage at once. A later Stage change is copied into currentStage_ and handed to the base class's
 * StartCurrentStage, which calls back into the stage methods here.
 */
#include "game/maps/naglfar_controller_proxy.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "engine/ref.h"
#include "game/effects/client_camera.h"
#include "game/maps/naglfar_ship.h"
#include "game/services/i_match_countdown.h"
#include "game/ui/text_manager.h"
#include "replication/entity.h"
#include "schema/naglfar_state.h"

namespace Vellgard {
namespace {

INaglfarState& StateOf(replication::Entity& entity) { return entity.GetStateAs<INaglfarState>(); }

void ZoomOut(bool on, engine::Vector3 position, float size) {
  // When zooming ends, the camera's own size is passed instead of the argument, so callers can
  // give 0 there.
  if (auto camera = ClientCamera::Instance())
    camera->EnableZoomOut(on, position, on ? size : camera->OrtographicSize());
}

}  // namespace

void NaglfarControllerProxy::Attached() {
  if (GetEntity().IsControllerOrOwner()) {
    SetEnabled(false);
    return;
  }
  SetEnabled(true);
  // The callbacks test this Ref instead of using a bare this, so they do nothing once it is empty.
  const engine::Ref<NaglfarControllerProxy> self(this);
  auto& state = GetEntity().GetState();
  state.AddCallback("Countdown", [self] {
    if (self) self->OnCountdownChanged();
  });
  state.AddCallback("Stage", [self] {
    if (self) self->OnStageChanged();
  });
  // Called directly, so the ship sails in without waiting for a Stage change, and no stage event
  // is raised for this first stage.
  StartWaitingStage();
}

void NaglfarControllerProxy::OnCountdownChanged() {
  const std::int32_t countdown = StateOf(GetEntity()).Countdown();
  MatchCountdown::Get().UpdateTime(countdown);
  // At exactly 5 the size goes from the waiting stage's 20 to 10 around the same point.
  if (currentStage_ == NaglfarStage::Waiting && countdown == 5) ZoomOut(true, {0.0F, 14.0F, 0.0F}, 10.0F);
}

void NaglfarControllerProxy::OnStageChanged() {
  currentStage_ = static_cast<NaglfarStage>(StateOf(GetEntity()).Stage());
  Log::Error("Stage changed: " + EnumExt::NameOf(currentStage_));
  StartCurrentStage();
}

void NaglfarControllerProxy::StartWaitingStage() {
  Log::Error("Waiting stage");
  ZoomOut(true, {0.0F, 14.0F, 0.0F}, 20.0F);
  if (auto ship = NaglfarShip::Instance()) ship->ChangeShipState(SHIP_STATE::Approaching);
  Log::Info("Waiting stage", LogCategory::HIGH_LEVEL);
}

void NaglfarControllerProxy::StartAttackingStage() {
  Log::Error("Attacking stage");
  ZoomOut(false, {}, 0.0F);
  if (auto ship = NaglfarShip::Instance()) {
    // This only records the state, so the route has to be started separately. Sail later reads
    // Leaving to know that the ship must be hidden at the route's end.
    ship->SetCurrentState(SHIP_STATE::Leaving);
    ship->StartRoute(1);
  }
  if (auto toasts = TextManager::Instance()) toasts->Show("Try to survive!", 1.0F, TEXT_COLOR::White);
}

void NaglfarControllerProxy::StartGameOverStage() { Log::Error("GAME OVER"); }

}  // namespace Vellgard
