/*
 * Announces the current stage to listeners first and only then runs the derived class's hook for
 * it, so that class must set currentStage_ before it calls StartCurrentStage.
 */
#include "game/maps/naglfar_controller.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"

namespace Vellgard {

void NaglfarController::StartCurrentStage() {
  Log::Error("StartCurrentStage: " + EnumExt::NameOf(currentStage_));
  MatchStageEvents::OnNaglfarStageChanged.Invoke(currentStage_);
  switch (currentStage_) {
    case NaglfarStage::Waiting:
      StartWaitingStage();
      break;
    case NaglfarStage::Attacking:
      StartAttackingStage();
      break;
    case NaglfarStage::GameOver:
      StartGameOverStage();
      break;
    case NaglfarStage::Ending:
      break;
  }
}

}  // namespace Vellgard
