/*
 * Fills the panel of the active challenge from a quest entry and then counts it down frame by
 * frame. Set stores the quest, works out goal, texts and buttons, and leaves the panel fulfilled,
 * failed or running. The timer moves only while running, and reaching zero turns the panel to
 * failed. RefreshInventoryConditions reads the same two flags, which is why Set calls it last. The
 * buttons pass the stored quest id to the challenges screen.
 */
#include "game/ui/challenges/active_challenge_ui.h"

#include <cmath>
#include <vector>

#include "base/slog/log.h"
#include "engine/time.h"
#include "game/game_settings/challenge_registry.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/item_settings.h"
#include "game/network/game_server/challenge_manager.h"
#include "game/network/player_account.h"
#include "game/services/i_ui_sounds.h"
#include "game/system/utc_clock.h"
#include "game/ui/challenges/challenge_entry_ui.h"
#include "game/ui/challenges/challenges_ui.h"
#include "game/ui/on_click.h"

namespace Vellgard {

using Tessel::Utils::DateTime;

// The comparison is strict, so a date exactly equal to now has not expired yet.
bool ActiveChallengeUI::CheckIfExpired(const DateTime& date) {
  Log::Error("Expiration: " + date.ToRoundTripString(), LogCategory::UI);
  return UtcClock::Now() > date.ToUniversalTime();
}

// The tick count becomes a double before the division, so parts of a second survive: half of
// TicksPerSecond gives 0.5.
double ActiveChallengeUI::GetSecondDifferenceOfTimes(const DateTime& date) {
  return static_cast<double>((date.ToUniversalTime() - UtcClock::Now()).count()) / DateTime::TicksPerSecond;
}

void ActiveChallengeUI::Start() {
  Vellgard::OnClick(cancelButton, this, &ActiveChallengeUI::OnClickCancel);
  Vellgard::OnClick(completeButton, this, &ActiveChallengeUI::OnClickComplete);
}

void ActiveChallengeUI::Set(const ActiveQuestDbEntry& quest) {
  Log::Error("Setting active challenge: ", LogCategory::UI);
  data = quest;
  // Only the panel's copy is converted; the caller's quest keeps its own value.
  data.Expiration = data.Expiration.ToUniversalTime();
  const auto registry = ChallengeRegistry::Instance();
  const auto challenge = registry != nullptr ? registry->GetChallenge(data.QuestID) : nullptr;
  if (ChallengeEntryUI* entry = activeChallengeEntry.Get(); entry != nullptr && challenge != nullptr) {
    entry->Set(challenge);
    entry->SetAsCurrentlyActive();
  }
  // A challenge the registry dropped has no goal or text; its progress is still shown.
  std::int32_t goal = 0;
  // A game event challenge counts its required events, so three events make a goal of 3; the other
  // objectives bring the goal in their Value.
  if (challenge != nullptr) {
    goal = challenge->objective.Objective == CHALLENGE_OBJECTIVE::GameEvent
               ? static_cast<std::int32_t>(challenge->requiredGameEvents.size())
               : challenge->objective.Value;
  }
  objectiveStr = std::to_string(goal);
  if (ui::Label* t = progressText.Get()) t->SetText(std::to_string(data.Progress) + " / " + objectiveStr);
  if (ui::Slider* s = progressSlider.Get()) {
    // Progress 3 of a goal of 4 sets 0.75. A goal of 0, as with a dropped challenge, would divide
    // by zero and shows an empty bar instead.
    s->SetValueWithoutNotify(goal > 0 ? static_cast<float>(data.Progress) / static_cast<float>(goal) : 0.0f);
  }
  if (ui::Label* t = descriptionText.Get()) {
    t->SetText(challenge != nullptr ? ChallengeEntryUI::ConstructChallengeText(*challenge, true, false) : "");
  }
  if (ui::Button* b = cancelButton.Get()) b->gameObject().SetActive(!data.Fulfilled);
  if (ui::Button* b = completeButton.Get()) b->gameObject().SetActive(data.Fulfilled);
  // Both flags are set anew before the branches below, so a new quest does not inherit the failed
  // state of the one before.
  hasFulfilled = data.Fulfilled;
  hasFailed = false;
  if (data.Fulfilled) {
    if (ui::Label* t = timerText.Get()) t->SetText("Success!");
    // Replaces the count written above, such as "7 / 7".
    if (ui::Label* t = progressText.Get()) t->SetText("Challenge completed!");
  } else if (CheckIfExpired(data.Expiration)) {
    SetFailed();
  } else {
    // The clock is read once here; afterwards the countdown runs on frame time, and only another
    // Set brings it back in line with the clock.
    timer = static_cast<float>(GetSecondDifferenceOfTimes(data.Expiration));
    UpdateTimeLeftText();
  }
  RefreshInventoryConditions();
}

void ActiveChallengeUI::UpdateTimer() {
  // SetFailed raises hasFailed, so the step to failure happens once per Set. A quest id of zero or
  // below means there is nothing to count.
  if (hasFailed || hasFulfilled || data.QuestID <= 0) return;
  timer -= engine::Time::deltaTime();
  if (timer <= 0) return SetFailed();
  UpdateTimeLeftText();
}

// The fraction is cut off, so 59.9 seconds are shown as 59.
void ActiveChallengeUI::UpdateTimeLeftText() {
  if (ui::Label* t = timerText.Get())
    t->SetText(ChallengeSettings::FormatTimeLimit(static_cast<std::int32_t>(std::trunc(timer))));
}

// Changes the two texts and the flag only. The cancel button stays as Set left it, so a failed
// challenge can still be cancelled.
void ActiveChallengeUI::SetFailed() {
  if (ui::Label* t = timerText.Get()) t->SetText("<color=red>Failed.</color>");
  if (ui::Label* t = progressText.Get()) t->SetText("Failed. Time is up.");
  hasFailed = true;
}

// Turns the actions that IsConditionMet puts into the list into one sentence. The line is hidden
// when the quest is over, the challenge has no condition, the player's inventory is not there or
// nothing needs changing.
void ActiveChallengeUI::RefreshInventoryConditions() {
  ui::Label* text = actionsNeededText.Get();
  if (text == nullptr) return;
  if (hasFailed || hasFulfilled) {
    Log::Error("HasFailed: " + std::string(hasFailed ? "True" : "False") +
                   ", fulfilled: " + (hasFulfilled ? "True" : "False"),
               LogCategory::UI);
    text->gameObject().SetActive(false);
    return;
  }
  const auto registry = ChallengeRegistry::Instance();
  const auto challenge = registry != nullptr ? registry->GetChallenge(data.QuestID) : nullptr;
  const auto account = PlayerAccount::Instance();
  const PlayerDbEntry* player = account != nullptr ? account->PlayerData().get() : nullptr;
  std::vector<ChallengeActionNeeded> needed;
  if (challenge != nullptr && challenge->condition != CHALLENGE_CONDITION::None && player != nullptr &&
      player->Inventory) {
    ChallengeManager::IsConditionMet(*player->Inventory, challenge->condition, needed);
  }
  if (needed.empty()) {
    text->gameObject().SetActive(false);
    return;
  }
  const auto items = ItemRegistry::Instance();
  std::string line = "You must ";
  for (std::size_t i = 0; i < needed.size(); ++i) {
    // Two actions read "unequip A, and equip B"; three put a plain comma between the first two.
    if (i > 0) line += i + 1 == needed.size() ? ", and " : ", ";
    const ChallengeActionNeeded& action = needed[i];
    // A custom text replaces both the verb and the item name.
    if (action.Custom) {
      line += *action.Custom;
      continue;
    }
    line += action.Action == CHALLENGE_ACTION::MustUnequip ? "unequip " : "equip ";
    const auto item = items != nullptr ? items->GetItem(action.ItemCategory, action.ItemID) : nullptr;
    if (item != nullptr) line += item->ItemSettings->ItemName();
  }
  text->SetText(line + "!");
  text->gameObject().SetActive(true);
}

void ActiveChallengeUI::OnClickCancel() {
  UiSounds::Get().PlayUIClick(false);
  if (const auto screen = ChallengesUI::Instance()) screen->CancelChallenge(data.QuestID);
}

void ActiveChallengeUI::OnClickComplete() {
  UiSounds::Get().PlayUIClick(false);
  if (const auto screen = ChallengesUI::Instance()) screen->CompleteChallenge(data.QuestID);
}

}  // namespace Vellgard
