#pragma once

#include "engine/event.h"
#include "game/maps/jormungandr_stage.h"
#include "replication/networked_behaviour.h"

namespace Vellgard {

// The ship's entity behaviour: reacts to the stage the game server sets. Its stage event is
// MatchStageEvents::OnNaglfarStageChanged.
class NaglfarController : public replication::NetworkedBehaviour {
 public:
  bool IsEnabled() const { return isEnabled_; }
  NaglfarStage CurrentStage() const { return currentStage_; }

  void SetEnabled(bool on) {
    isEnabled_ = on;
    engine::Behaviour::SetEnabled(on);
  }
  // Raises the stage event, then runs the stage's reaction (the Ending stage has none).
  void StartCurrentStage();

 protected:
  virtual void StartWaitingStage() = 0;
  virtual void StartAttackingStage() = 0;
  virtual void StartEndingStage() = 0;
  virtual void StartGameOverStage() = 0;

  NaglfarStage currentStage_ = NaglfarStage::Waiting;

 private:
  bool isEnabled_ = false;
};

}  // namespace Vellgard
