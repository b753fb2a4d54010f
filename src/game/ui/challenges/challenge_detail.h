#pragma once

#include <memory>

#include "engine/ref.h"
#include "game/game_settings/challenge_settings.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

class ChallengeEntryUI;

// The popup of one challenge with its whole text and the start button.
class ChallengeDetail final : public PanelSingleton<ChallengeDetail> {
 public:
  engine::Ref<ui::Button> secondaryCloseButton;
  engine::Ref<ui::Label> titleTxt;
  engine::Ref<ui::Label> descriptionTxt;
  engine::Ref<ChallengeEntryUI> challengeEntry;
  engine::Ref<ui::Button> startButton;
  std::shared_ptr<const ChallengeSettings> challenge;

  void SetNShow(std::shared_ptr<const ChallengeSettings> settings);
  void OnClickStart();

 protected:
  void Start() override;
};

}  // namespace Vellgard
