/*
 * Shows kills against the next milestone, either at rest through Set or as a timed run. Animate
 * sets start, finish and target, Update moves the bar between them, and Ended calls the caller's
 * callback. A run stops at the milestone even if kills are left over; AnimateAgain then carries on
 * toward the next one with the same total and callback.
 */
#include "game/ui/match/kill_reward_ui.h"

#include <algorithm>
#include <cmath>

#include "base/slog/log.h"
#include "engine/object_map.h"
#include "engine/time.h"
#include "game/network/kill_reward_registry.h"
#include "game/network/player_account.h"

namespace Vellgard {

// 2.5 has an even floor and stays 2, 3.5 has an odd one and becomes 4, and 2.6 becomes 3.
std::int32_t KillRewardUI::RoundHalfToEven(float value) {
  const float floor = std::floor(value);
  const float diff = value - floor;
  auto result = static_cast<std::int32_t>(floor);
  if (diff > 0.5f || (diff == 0.5f && result % 2 != 0)) ++result;
  return result;
}

bool KillRewardUI::TargetNextMilestone() {
  const auto next = KillRewardRegistry::GetNextKillReward(currentKillCount);
  if (!next.has_value()) {
    Log::Error("No more rewards.", LogCategory::UI);
    gameObject().SetActive(false);
    return false;
  }
  targetKillCount = next->KillsRequired;
  Set(currentKillCount, targetKillCount, false);
  return true;
}

void KillRewardUI::Set() {
  PlayerAccount* account = PlayerAccount::Instance().Get();
  currentKillCount =
      account != nullptr && account->PlayerData() != nullptr ? account->PlayerData()->Kills : 0;
  TargetNextMilestone();
}

void KillRewardUI::Set(std::int32_t from, std::int32_t to, bool coins) {
  SetSlider(to != 0 ? static_cast<float>(from) / static_cast<float>(to) : 0.0f);
  SetText(std::to_string(from) + "/" + std::to_string(to));
  SetReward(coins);
}

void KillRewardUI::SetReward(bool coins) {
  if (ui::Image* icon = image.Get()) icon->sprite = coins ? coinIcon : chestIcon;
}

void KillRewardUI::Animate(std::int32_t kills, std::function<void()> onEnded) {
  OnAnimateEnded = std::move(onEnded);
  PlayerAccount* account = PlayerAccount::Instance().Get();
  currentKillCount =
      account != nullptr && account->PlayerData() != nullptr ? account->PlayerData()->Kills : 0;
  // The account's kills must not include the run's yet, or those would count twice.
  totalKillsFinal = currentKillCount + kills;
  startValue = currentKillCount;
  if (!TargetNextMilestone()) {
    finishValue = currentKillCount;
    Ended();
    return;
  }
  timer = 0;
  timerON = true;
  // With 8 kills, 5 more and a milestone at 10, this run goes from 8 to 10, and AnimateAgain then
  // goes from 10 to at most 13.
  finishValue = std::min(targetKillCount, totalKillsFinal);
}

void KillRewardUI::AnimateAgain() {
  currentKillCount = finishValue;
  startValue = currentKillCount;
  if (!TargetNextMilestone()) {
    Ended();
    return;
  }
  timer = 0;
  timerON = true;
  finishValue = std::min(targetKillCount, totalKillsFinal);
}

void KillRewardUI::SetSlider(float value) {
  if (ui::Slider* bar = slider.Get()) bar->SetValueWithoutNotify(value);
}

void KillRewardUI::SetText(const std::string& value) {
  if (ui::Label* label = text.Get()) label->SetText(value);
}

void KillRewardUI::Update() {
  if (!timerON) return;
  timer += engine::Time::deltaTime();
  // The last frame can take the timer past the duration; the clamp keeps the bar from passing
  // finishValue.
  const float e = std::clamp(easingCurve.Evaluate(timer / ANIMATION_DURATION), 0.0f, 1.0f);
  const float v = e * static_cast<float>(finishValue - startValue) + static_cast<float>(startValue);
  SetText(std::to_string(RoundHalfToEven(v)) + "/" + std::to_string(targetKillCount));
  SetSlider(targetKillCount != 0 ? v / static_cast<float>(targetKillCount) : 0.0f);
  if (timer >= ANIMATION_DURATION) {
    // Cleared before Ended, because the callback may start the next run, which a later reset would
    // stop.
    timerON = false;
    timer = 0;
    Ended();
  }
}

void KillRewardUI::Ended() {
  if (OnAnimateEnded) {
    // A copy, since the callback may call Animate and replace OnAnimateEnded while it runs.
    const auto action = OnAnimateEnded;
    action();
  }
}

void KillRewardUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(slider);
  map.Remap(text);
  map.Remap(image);
}

}  // namespace Vellgard
