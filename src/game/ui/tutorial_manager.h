#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/system/singleton.h"
#include "game/ui/tutorial_element.h"
#include "game/ui/tutorial_stage.h"
#include "ui/label.h"

namespace Vellgard {

// The menu tutorial: a stored stage and one hint per stage, with the arrow on the button the
// hint is about. The screens the hints point to advance the stage when they are used.
class TutorialManager final : public Singleton<TutorialManager> {
 public:
  static constexpr const char* STAGE_KEY = "TutorialStage61388343awef883a38fwe384384";

  engine::Ref<engine::GameObject> hintPanel;
  engine::Ref<ui::Label> hintText;
  engine::Ref<TutorialElement> equipmentButton;
  engine::Ref<TutorialElement> fightButton;
  engine::Ref<TutorialElement> dailyButton;
  engine::Ref<TutorialElement> challengesButton;
  engine::Ref<TutorialElement> storeButton;
  engine::Ref<TutorialElement> nameButton;

  // The stored stage, 0 when none is stored (a value outside the stages stays as stored).
  static TUTORIAL_STAGE Stage();
  static void SetStage(TUTORIAL_STAGE stage);
  static bool Ended() { return Stage() == TUTORIAL_STAGE::Done; }
  // Finishes the stage only when it is the stored one (the screens' advances).
  static void FinishStageIfAt(TUTORIAL_STAGE stage, bool refresh);

  void Refresh();
  void FinishCurrentStage(bool refresh);
  void HideAll();
  void PointAt(TUT_EL element);
  void ShowHintText(const std::string& text);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  TutorialElement* Element(TUT_EL element) const;
};

}  // namespace Vellgard
