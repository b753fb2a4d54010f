/*
 * Fills the popup of one challenge and shows it. SetNShow reads the active and completed quests
 * from the player's account and uses them for both the card's label and the start button. Pressing
 * start hands the challenge id to the challenges screen and then hides the popup, even when there
 * is no screen to take it.
 */
#include "game/ui/challenges/challenge_detail.h"

#include <algorithm>

#include "game/network/player_account.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/challenges/challenge_entry_ui.h"
#include "game/ui/challenges/challenges_ui.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void ChallengeDetail::Start() {
  Vellgard::OnClick(startButton, this, &ChallengeDetail::OnClickStart);
  Vellgard::OnClick(secondaryCloseButton, this, &ChallengeDetail::OnClickClose);
}

void ChallengeDetail::SetNShow(std::shared_ptr<const ChallengeSettings> settings) {
  challenge = std::move(settings);
  // With null nothing is redrawn or shown, and OnClickStart then starts nothing.
  if (challenge == nullptr) return;
  if (ui::Label* title = titleTxt.Get()) title->SetText(challenge->challengeName);
  if (ui::Label* text = descriptionTxt.Get()) {
    text->SetText(ChallengeEntryUI::ConstructChallengeText(*challenge, true, true));
  }
  const auto account = PlayerAccount::Instance();
  const PlayerDbEntry* player = account != nullptr ? account->PlayerData().get() : nullptr;
  // 0 stands for no active quest, here and in RefreshState.
  const std::int32_t active = player != nullptr && player->ActiveQuest ? player->ActiveQuest->QuestID : 0;
  const std::vector<std::int32_t> completed =
      player != nullptr ? player->CompletedQuests : std::vector<std::int32_t>{};
  if (ChallengeEntryUI* entry = challengeEntry.Get()) {
    entry->Set(challenge);
    // RefreshState compares against the id that Set stores, so Set has to come first.
    entry->RefreshState(active, completed);
  }
  const bool done = std::find(completed.begin(), completed.end(), challenge->challengeID) != completed.end();
  // Only one quest can run at a time and a completed one cannot be started again. Without player
  // data neither applies and the button is enabled.
  if (ui::Button* start = startButton.Get()) start->SetInteractable(!done && active <= 0);
  Show(true);
}

void ChallengeDetail::OnClickStart() {
  UiSounds::Get().PlayUIClick(false);
  if (const auto screen = ChallengesUI::Instance(); screen != nullptr && challenge != nullptr) {
    screen->StartChallenge(challenge->challengeID);
  }
  Hide();
}

}  // namespace Vellgard
