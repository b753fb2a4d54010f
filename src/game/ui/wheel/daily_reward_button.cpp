/*
 * Switches the daily reward button between a countdown and a collectable state. Refresh decides by
 * comparing the player's next collection time with the UTC clock; Update then counts down locally
 * and calls Refresh again at zero. OnClick hands a ready reward to the wheel.
 */
#include "game/ui/wheel/daily_reward_button.h"

#include <cmath>

#include "engine/time.h"
#include "game/game_settings/challenge_settings.h"
#include "game/network/player_account.h"
#include "game/services/i_tutorial_progress.h"
#include "game/system/utc_clock.h"
#include "game/ui/challenges/active_challenge_ui.h"
#include "game/ui/on_click.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/wheel/daily_rewards.h"

namespace Vellgard {

void DailyRewardButton::Start() { Vellgard::OnClick(button, this, &DailyRewardButton::OnClick); }

void DailyRewardButton::SetLooks(bool collect, bool countdown) {
  if (engine::GameObject* go = collectGO.Get()) go->SetActive(collect);
  if (engine::GameObject* go = countdownGO.Get()) go->SetActive(countdown);
}

void DailyRewardButton::Refresh() {
  const ITutorialProgress& tutorial = TutorialProgress::Get();
  // Before its stage the whole object is inactive, so a later Refresh call from elsewhere has to
  // bring it back.
  if (tutorial.Stage() < ITutorialProgress::DailyRewardStage) {
    gameObject().SetActive(false);
    return;
  }
  // Hidden before its tutorial stage, it shows from that stage on.
  gameObject().SetActive(true);
  const auto account = PlayerAccount::Instance();
  const PlayerDbEntry* player = account != nullptr ? account->PlayerData().get() : nullptr;
  // Without player data, the looks and the timer stay as they were.
  if (player == nullptr) return;
  // The reward is ready only strictly after the stored time; at that exact moment it still counts
  // as waiting.
  if (!(UtcClock::Now() > player->NextTimeCollectedDailyReward.ToUniversalTime())) {
    if (engine::GameObject* go = attention.Get()) go->SetActive(false);
    SetLooks(false, true);
    timer = static_cast<float>(
        ActiveChallengeUI::GetSecondDifferenceOfTimes(player->NextTimeCollectedDailyReward));
    timerON = true;
    readyToBeCollected = false;
    if (ui::Label* text = countdownText.Get()) {
      text->SetText(ChallengeSettings::FormatTimeLimit(static_cast<std::int32_t>(std::trunc(timer))));
    }
  } else {
    // During the tutorial the reward can be collected, but the attention look stays off.
    if (engine::GameObject* go = attention.Get()) go->SetActive(tutorial.Ended());
    SetLooks(true, false);
    timerON = false;
    readyToBeCollected = true;
  }
}

void DailyRewardButton::Update() {
  if (!timerON) return;
  timer -= engine::Time::deltaTime();
  // Reaching zero doesn't itself make the reward ready: Refresh asks the clock again and restarts
  // the countdown if some time remains.
  if (timer <= 0) return Refresh();
  if (ui::Label* text = countdownText.Get()) {
    // Fractions are cut off, so 59.9 seconds left are formatted as 59.
    text->SetText(ChallengeSettings::FormatTimeLimit(static_cast<std::int32_t>(std::trunc(timer))));
  }
}

void DailyRewardButton::OnClick() {
  if (!readyToBeCollected) {
    if (const auto popUp = PopUpMessage::Instance()) popUp->SetNShow("The reward is not ready yet!");
    return;
  }
  // Cleared before collecting, so a second click gets the message instead of another request. Both
  // looks stay hidden until the next Refresh, as the timer is off in this state.
  readyToBeCollected = false;
  if (engine::GameObject* go = attention.Get()) go->SetActive(false);
  SetLooks(false, false);
  if (const auto wheel = DailyRewards::Instance()) wheel->CollectReward();
}

}  // namespace Vellgard
