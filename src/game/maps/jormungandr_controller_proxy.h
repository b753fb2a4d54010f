#pragma once

#include "engine/animation_event.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/maps/jormungandr_controller.h"

namespace Vellgard {

// The serpent as this client sees it: shown, hidden, flooding and zooming by the replicated stage.
class JormungandrControllerProxy final : public JormungandrController, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* ANIMATOR_KEY = "show";
  static constexpr float WAIT_FOR_TONGUE = 0.0F;
  // The serpent's state machine in the content's animation controllers.
  static constexpr const char* kAnimatorController = "Jormungandr";

  engine::Ref<engine::GameObject> poisonObject;

  void Attached() override;
  void OnStageChanged();
  void OnCountdownChanged();
  void OnRotationChanged();
  void ShowTongue();
  void OnTongueShown();
  // One frame of the tongue timer.
  void StepTongue(float frameTime);
  float TongueTimer() const { return tongueTimer_; }

  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

 protected:
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override {
    map.Remap(playerReferences);
    map.Remap(poisonObject);
  }
  void StartWaitingStage() override;
  void StartIslandSinkingStage() override;
  void StartAttackingStage() override;
  void StartEndingStage() override;
  void StartGameOverStage() override;

 private:
  engine::Ref<engine::Animator> animator_;
  float tongueTimer_ = -1.0F;
};

}  // namespace Vellgard
