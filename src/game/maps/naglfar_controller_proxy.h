#pragma once

#include "game/maps/naglfar_controller.h"

namespace Vellgard {

// The ship as this client sees it: sails in, waits, sails off by the replicated stage.
class NaglfarControllerProxy final : public NaglfarController {
 public:
  void Attached() override;
  void OnStageChanged();
  void OnCountdownChanged();

 protected:
  void StartWaitingStage() override;
  void StartAttackingStage() override;
  void StartEndingStage() override {}
  void StartGameOverStage() override;
};

}  // namespace Vellgard
