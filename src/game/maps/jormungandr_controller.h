/*
 * Turns a stage value into an event and a reaction. A derived class stores the new stage in
 * currentStage_ and calls StartCurrentStage, which tells the listeners and then runs one of five
 * hooks the derived class must supply. Rendering is switched apart from the behaviour itself, so a
 * hidden serpent can still react to stages.
 */
#pragma once

#include "engine/event.h"
#include "engine/ref.h"
#include "game/maps/jormungandr_references.h"
#include "game/maps/jormungandr_stage.h"
#include "replication/networked_behaviour.h"

namespace Vellgard {

// The sea serpent's entity behaviour: reacts to the stage the game server sets. Its stage
// event is MatchStageEvents::OnJormungandrStageChanged.
class JormungandrController : public replication::NetworkedBehaviour {
 public:
  engine::Ref<JormungandrReferences> playerReferences;

  bool IsEnabled() const { return isEnabled_; }
  JormungandrStage CurrentStage() const { return currentStage_; }

  void SetEnabled(bool on) {
    isEnabled_ = on;
    // The qualified name is needed: a plain SetEnabled call would resolve to this method and
    // recurse.
    engine::Behaviour::SetEnabled(on);
  }
  void ShowRender(bool show) {
    if (playerReferences && playerReferences->RenderGO()) playerReferences->RenderGO()->SetActive(show);
  }
  // Raises the stage event, then runs the stage's reaction.
  void StartCurrentStage() {
    // Listeners run before the serpent's own reaction, and currentStage_ already holds the new
    // stage by then.
    MatchStageEvents::OnJormungandrStageChanged.Invoke(currentStage_);
    // There is no default case, so a value outside the five stages raises the event but runs no
    // reaction.
    switch (currentStage_) {
      case JormungandrStage::Waiting:
        StartWaitingStage();
        break;
      case JormungandrStage::IslandSinking:
        StartIslandSinkingStage();
        break;
      case JormungandrStage::Attacking:
        StartAttackingStage();
        break;
      case JormungandrStage::Ending:
        StartEndingStage();
        break;
      case JormungandrStage::GameOver:
        StartGameOverStage();
        break;
    }
  }

 protected:
  virtual void StartWaitingStage() = 0;
  virtual void StartIslandSinkingStage() = 0;
  virtual void StartAttackingStage() = 0;
  virtual void StartEndingStage() = 0;
  virtual void StartGameOverStage() = 0;

  JormungandrStage currentStage_ = JormungandrStage::Waiting;

 private:
  bool isEnabled_ = false;
};

}  // namespace Vellgard
