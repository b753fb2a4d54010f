/*
 * Drives the serpent on clients that neither control nor own its entity. Attached subscribes to
 * the replicated state, and from then on changes of rotation, countdown and stage arrive as
 * callbacks. A stage change runs through StartCurrentStage into one of the Start methods below,
 * which move the render object, camera, island and poison. The attacking stage also arms the
 * tongue timer; Update runs it down, the animator plays, and an animation event brings out the
 * poison.
 */
#include "game/maps/jormungandr_controller_proxy.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "engine/time.h"
#include "game/effects/client_camera.h"
#include "game/maps/collectable_visualizer.h"
#include "game/maps/jormungandr_island.h"
#include "game/services/i_match_countdown.h"
#include "game/ui/text_manager.h"
#include "replication/entity.h"
#include "schema/jormungandr_state.h"

namespace Vellgard {
namespace {

IJormungandrState& StateOf(replication::Entity& entity) { return entity.GetStateAs<IJormungandrState>(); }

}  // namespace

void JormungandrControllerProxy::Attached() {
  // The controller or owner stops here, before any callback is registered, so none of the
  // reactions below are driven by the state on that side.
  if (GetEntity().IsControllerOrOwner()) {
    SetEnabled(false);
    return;
  }
  SetEnabled(true);
  ShowRender(false);
  // The callbacks capture engine references instead of raw pointers and test them on each call,
  // because the state may still call after the object is gone.
  const engine::Ref<engine::Transform> own(transform());
  StateOf(GetEntity()).MainTransform().SetTransforms([own](const replication::Vector3& position) {
    // Only x and y follow the replicated position; the object's own z is kept.
    if (own) own->SetPosition({position.x, position.y, own->position().z});
  });
  const engine::Ref<JormungandrControllerProxy> self(this);
  auto& state = GetEntity().GetState();
  state.AddCallback("MainRotation", [self] {
    if (self) self->OnRotationChanged();
  });
  state.AddCallback("Countdown", [self] {
    if (self) self->OnCountdownChanged();
  });
  state.AddCallback("Stage", [self] {
    if (self) self->OnStageChanged();
  });
  animator_ = GetComponent<engine::Animator>();
}

void JormungandrControllerProxy::OnRotationChanged() {
  if (!playerReferences || !playerReferences->SimulationRootTransform()) return;
  engine::Transform& root = *playerReferences->SimulationRootTransform();
  // The angles are read back first so that x and y survive and only z is replaced.
  engine::Vector3 angles = root.localEulerAngles();
  angles.z = StateOf(GetEntity()).MainRotation();
  root.SetLocalEulerAngles(angles);
}

void JormungandrControllerProxy::OnCountdownChanged() {
  MatchCountdown::Get().UpdateTime(StateOf(GetEntity()).Countdown());
}

void JormungandrControllerProxy::OnStageChanged() {
  // The stage must be stored before StartCurrentStage, which takes no argument and reads
  // currentStage_.
  currentStage_ = static_cast<JormungandrStage>(StateOf(GetEntity()).Stage());
  Log::Error("Stage changed: " + EnumExt::NameOf(currentStage_));
  StartCurrentStage();
}

void JormungandrControllerProxy::StartWaitingStage() {
  ShowRender(false);
  if (poisonObject) poisonObject->SetActive(false);
  // Zoom-out is switched off with the camera's present size passed along, so no new size is asked
  // for.
  if (auto camera = ClientCamera::Instance()) camera->EnableZoomOut(false, {}, camera->OrtographicSize());
  Log::Info("Waiting stage", LogCategory::HIGH_LEVEL);
}

void JormungandrControllerProxy::StartIslandSinkingStage() {
  if (auto island = JormungandrIsland::Instance())
    island->InundateIsland(StateOf(GetEntity()).Round(), nullptr);
  if (auto toasts = TextManager::Instance())
    toasts->Show("Watch out! The island is sinking!", 1.0F, TEXT_COLOR::White);
}

void JormungandrControllerProxy::StartAttackingStage() {
  ShowRender(true);
  // The view tightens by 2 each round: round 1 gives 25 - 2 = 23 and round 3 gives 25 - 6 = 19.
  const auto size = 25.0F - 2.0F * static_cast<float>(StateOf(GetEntity()).Round());
  if (auto camera = ClientCamera::Instance()) camera->EnableZoomOut(true, {0.0F, 0.0F, 0.0F}, size);
  if (auto visualizer = CollectableVisualizer::Instance()) visualizer->DestroyCollectiblesInWater();
  // Arms the timer. With a wait of 0, the next step of 0.02 seconds takes it to -0.02, which shows
  // the tongue at once.
  tongueTimer_ = WAIT_FOR_TONGUE;
}

void JormungandrControllerProxy::StartEndingStage() { Log::Error("GAME OVER - ending sequence?"); }

void JormungandrControllerProxy::StartGameOverStage() { Log::Error("GAME OVER"); }

void JormungandrControllerProxy::Update() { StepTongue(engine::Time::deltaTime()); }

void JormungandrControllerProxy::StepTongue(float frameTime) {
  // -1 marks the timer as idle. It is set back to that after firing, so the tongue is shown once
  // for each arming.
  if (tongueTimer_ <= -1.0F) return;
  tongueTimer_ -= frameTime;
  if (tongueTimer_ <= 0.0F) {
    ShowTongue();
    tongueTimer_ = -1.0F;
  }
}

void JormungandrControllerProxy::ShowTongue() {
  if (animator_) animator_->SetBool(ANIMATOR_KEY, true);
}

void JormungandrControllerProxy::OnTongueShown() {
  Log::Error("Tongue shown, should instantiate poison!");
  // Clears the flag ShowTongue set. The poison switched on next stays until the waiting stage
  // hides it.
  if (animator_) animator_->SetBool(ANIMATOR_KEY, false);
  if (poisonObject) poisonObject->SetActive(true);
}

bool JormungandrControllerProxy::OnAnimationEvent(const engine::AnimationEvent& event) {
  // Returning false reports that the event was not handled here.
  if (event.functionName != "OnTongueShown") return false;
  OnTongueShown();
  return true;
}

}  // namespace Vellgard
