/*
 * Drives the menu tutorial from a stage number kept in the stored settings. Refresh clears the
 * screen, reads the stage and shows what belongs to it: the help sheet, or a hint text with the
 * arrow on a button. Finishing a stage stores the next number and, if asked, refreshes again. The
 * stage is read from the settings each time, so the static methods work without an instance.
 */
#include "game/ui/tutorial_manager.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/player_account.h"
#include "game/ui/cheat_sheet.h"
#include "game/ui/tutorial_arrow.h"
#include "platform/stored_settings.h"

namespace Vellgard {

namespace {

struct StageHint {
  TUTORIAL_STAGE stage;
  TUT_EL element;
  const char* text;
};

// Stages without a row, HowToPlay and Done, show no hint here. Two stages may share a button, as
// Fight and Fight2 do.
constexpr StageHint kHints[] = {
    {TUTORIAL_STAGE::Fight, TUT_EL::Fight,
     "Welcome to Vellgard!\nJoin the battle by pressing the Fight button."},
    {TUTORIAL_STAGE::DailyReward, TUT_EL::Daily,
     "Every 24 hours you can claim a reward to enhance your equipment strength."},
    {TUTORIAL_STAGE::Equipment, TUT_EL::Equipment, "Check out the newly unlocked equipment."},
    {TUTORIAL_STAGE::Shop, TUT_EL::Store,
     "Every 24 hours, you can also claim a free equipment card from our shop."},
    {TUTORIAL_STAGE::Name, TUT_EL::Name,
     "It seems you haven't chosen your name yet.\nSelect one and begin your journey to glory!"},
    {TUTORIAL_STAGE::Fight2, TUT_EL::Fight, "Now, are you ready for another battle?"},
    {TUTORIAL_STAGE::Challenges, TUT_EL::Challenges,
     "Seeking free gold, treasures, or rare items?\nExplore our challenges now!"},
};

constexpr float kArrowDelaySeconds = 1.0f;

}  // namespace

TUTORIAL_STAGE TutorialManager::Stage() {
  return static_cast<TUTORIAL_STAGE>(platform::StoredSettings::Default().GetInt(STAGE_KEY, 0));
}

void TutorialManager::SetStage(TUTORIAL_STAGE stage) {
  platform::StoredSettings::Default().SetInt(STAGE_KEY, static_cast<int>(stage));
}

// A screen can call this on every use: once the stage has moved on, the call does nothing.
void TutorialManager::FinishStageIfAt(TUTORIAL_STAGE stage, bool refresh) {
  if (Stage() != stage) return;
  if (TutorialManager* tutorial = Instance().Get()) {
    tutorial->FinishCurrentStage(refresh);
  } else {
    // With no manager there is nothing to hide or refresh, so only the stored number advances, for
    // example from Equipment (3) to Shop (4).
    SetStage(static_cast<TUTORIAL_STAGE>(static_cast<int>(stage) + 1));
  }
}

void TutorialManager::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(hintPanel);
  map.Remap(hintText);
  for (auto* element :
       {&equipmentButton, &fightButton, &dailyButton, &challengesButton, &storeButton, &nameButton})
    map.Remap(*element);
}

void TutorialManager::Refresh() {
  // Clears the previous stage's hint first, since some stages show none of their own.
  HideAll();
  const TUTORIAL_STAGE stage = Stage();
  Log::Info("Tutorial stage = " + EnumExt::NameOf(stage), LogCategory::UI);
  if (stage == TUTORIAL_STAGE::HowToPlay) {
    if (CheatSheet* help = CheatSheet::Instance().Get()) help->Show(true);
    return;
  }
  if (stage == TUTORIAL_STAGE::Name) {
    const PlayerAccount* account = PlayerAccount::Instance().Get();
    const auto* player = account != nullptr ? account->PlayerData().get() : nullptr;
    // A player without a name counts as an empty one, which differs from the default and so ends
    // the stage too. When no player data is loaded, the hint is shown.
    if (player != nullptr && player->Name.value_or("") != PlayerDbEntry::DEFAULT_PLAYER_NAME) {
      Log::Error("Name already chosen, not showing tutorial", LogCategory::UI);
      // This stores Fight2 and calls Refresh again, which shows that stage's hint; returning keeps
      // this outer call from adding the Name hint on top.
      FinishCurrentStage(true);
      return;
    }
  }
  for (const StageHint& hint : kHints) {
    if (hint.stage != stage) continue;
    PointAt(hint.element);
    ShowHintText(hint.text);
  }
}

void TutorialManager::FinishCurrentStage(bool refresh) {
  // Hides the hint even when no refresh follows, so a finished stage's hint doesn't linger.
  HideAll();
  SetStage(static_cast<TUTORIAL_STAGE>(static_cast<int>(Stage()) + 1));
  if (refresh) Refresh();
}

void TutorialManager::HideAll() {
  if (auto* panel = hintPanel.Get()) panel->SetActive(false);
  // Show(false) also cancels an arrow still waiting for its delay, which hiding alone would not.
  if (TutorialArrow* arrow = TutorialArrow::Instance().Get()) arrow->Show(false, 0);
}

void TutorialManager::PointAt(TUT_EL element) {
  TutorialElement* target = Element(element);
  TutorialArrow* arrow = TutorialArrow::Instance().Get();
  // With the button or the arrow missing, the hint text still appears on its own.
  if (target != nullptr && arrow != nullptr) arrow->PointAt(*target, kArrowDelaySeconds);
}

void TutorialManager::ShowHintText(const std::string& text) {
  if (auto* label = hintText.Get()) label->SetText(text);
  if (auto* panel = hintPanel.Get()) panel->SetActive(true);
}

// Null when the button's reference is unset or the value is outside the enum; PointAt relies on
// this to skip the arrow.
TutorialElement* TutorialManager::Element(TUT_EL element) const {
  switch (element) {
    case TUT_EL::Equipment:
      return equipmentButton.Get();
    case TUT_EL::Fight:
      return fightButton.Get();
    case TUT_EL::Challenges:
      return challengesButton.Get();
    case TUT_EL::Store:
      return storeButton.Get();
    case TUT_EL::Name:
      return nameButton.Get();
    case TUT_EL::Daily:
      return dailyButton.Get();
  }
  return nullptr;
}

}  // namespace Vellgard
