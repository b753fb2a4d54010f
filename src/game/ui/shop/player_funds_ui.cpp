/*
 * Shows the player's coins and gems and plays credits one at a time. A credit passes from Request
 * to Begin, then Update flies the effect to its counter and counts the label up, and Ended starts
 * the next one waiting. Both currencies share the timers, the from and to values and the end
 * action, so two credits must not overlap; Busy is what keeps them apart. RefreshFunds sets the
 * labels straight from the account's data, without animation.
 */
#include "game/ui/shop/player_funds_ui.h"

#include <algorithm>
#include <cmath>

#include "base/slog/log.h"
#include "engine/time.h"
#include "game/network/player_account.h"
#include "game/services/i_shop_screen.h"
#include "game/ui/on_click.h"

namespace Vellgard {

namespace {

void MoveCentreTo(ui::RectTransform& rect, engine::Vector2 target) {
  // Works by difference, so it holds for any anchor or pivot as long as anchoredPosition and
  // WorldRect use the same units.
  rect.anchoredPosition += target - rect.WorldRect().center();
}

}  // namespace

void PlayerFundsUI::Start() {
  Vellgard::OnClick(moreGoldButton, this, &PlayerFundsUI::OnClickMoreGold);
  Vellgard::OnClick(moreGemsButton, this, &PlayerFundsUI::OnClickMoreGems);
  if (ui::RectTransform* effect = coinEffect.Get()) effect->gameObject().SetActive(false);
  if (ui::RectTransform* effect = gemEffect.Get()) effect->gameObject().SetActive(false);
  RefreshFunds();
}

void PlayerFundsUI::RefreshFunds() {
  const auto account = PlayerAccount::Instance();
  if (account == nullptr || account->PlayerData() == nullptr || !account->PlayerData()->Funds) return;
  SetFunds(*account->PlayerData()->Funds);
}

void PlayerFundsUI::SetFunds(const FundsDbEntry& funds) {
  SetGems(funds.Gems);
  SetCoins(funds.Coins);
}

void PlayerFundsUI::SetGems(std::int32_t gems) {
  if (ui::Label* label = gemText.Get()) label->SetText(std::to_string(gems));
}

void PlayerFundsUI::SetCoins(std::int32_t coins) {
  if (ui::Label* label = coinText.Get()) label->SetText(std::to_string(coins));
}

void PlayerFundsUI::OnClickMoreGold() { ShopScreen::Get().ShowAndScrollToGold(); }

void PlayerFundsUI::OnClickMoreGems() { ShopScreen::Get().ShowAndScrollToGems(); }

void PlayerFundsUI::AnimateCoinsUpdate(std::int32_t from, std::int32_t to, engine::Vector2 start,
                                       std::function<void()> onEnd) {
  Request({false, from, to, start, std::move(onEnd)});
}

void PlayerFundsUI::AnimateGemsUpdate(std::int32_t from, std::int32_t to, engine::Vector2 start,
                                      std::function<void()> onEnd) {
  Request({true, from, to, start, std::move(onEnd)});
}

// Gives 0 while the account, its data or its funds are absent.
std::int32_t PlayerFundsUI::Current(bool gems) const {
  const auto account = PlayerAccount::Instance();
  if (account == nullptr || account->PlayerData() == nullptr || !account->PlayerData()->Funds) return 0;
  return gems ? account->PlayerData()->Funds->Gems : account->PlayerData()->Funds->Coins;
}

void PlayerFundsUI::Request(Credit credit) {
  if (Busy()) {
    waiting_.push_back(std::move(credit));
    return;
  }
  Begin(std::move(credit));
}

void PlayerFundsUI::Begin(Credit credit) {
  if (credit.to == credit.from) {
    // Nothing to count: the end action runs at once.
    if (credit.onEnd) credit.onEnd();
    // No flight starts for this credit, so Update would not reach Ended for it; without this call
    // the queue would stall.
    return Ended();
  }
  OnAnimationEnded = std::move(credit.onEnd);
  toVal = credit.to;
  fromVal = static_cast<float>(credit.from);
  elapsedTime = 0;
  // The target amount doubles as the flight's flag, which Busy and Update test with > 0. A credit
  // that ends at 0 stores 1 instead, or it would never run.
  const engine::Ref<ui::RectTransform>& effect = credit.gems ? gemEffect : coinEffect;
  (credit.gems ? animateGems : animateCoins) = std::max(credit.to, 1);
  if (ui::RectTransform* rect = effect.Get()) {
    rect->gameObject().SetActive(true);
    MoveCentreTo(*rect, credit.start);
  }
}

void PlayerFundsUI::Update() {
  if (animateCoins > 0 || animateGems > 0) {
    const bool coins = animateCoins > 0;
    elapsedTime += engine::Time::unscaledDeltaTime();
    const float e =
        std::clamp(easingCurve.Evaluate(std::clamp(elapsedTime / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
    ui::RectTransform* effect = (coins ? coinEffect : gemEffect).Get();
    ui::RectTransform* counter = (coins ? coinsT : gemsT).Get();
    if (effect != nullptr && counter != nullptr) {
      const engine::Vector2 at = effect->WorldRect().center();
      // The step is a share of the distance left, not of the whole path; at e = 1 the effect lands
      // exactly on the counter.
      MoveCentreTo(*effect, at + (counter->WorldRect().center() - at) * e);
    }
    if (elapsedTime >= duration) {
      elapsedTime = 0;
      (coins ? animateCoins : animateGems) = 0;
      if (effect != nullptr) effect->gameObject().SetActive(false);
      (coins ? animateCoinProgress : animateGemProgress) = true;
      timer = 0;
    }
    return;
  }
  if (!animateCoinProgress && !animateGemProgress) return;
  const bool coins = animateCoinProgress;
  timer += engine::Time::deltaTime();
  // 0.5 is one over ANIMATION_DURATION, so the two must change together. With a linear curve, 100
  // to 200 shows 150 after one second.
  const float f = std::clamp(countUpCurve.Evaluate(timer * 0.5f), 0.0f, 1.0f);
  const auto shown =
      static_cast<std::int32_t>(std::trunc(fromVal + f * (static_cast<float>(toVal) - fromVal)));
  coins ? SetCoins(shown) : SetGems(shown);
  if (timer < ANIMATION_DURATION) return;
  timer = 0;
  (coins ? animateCoinProgress : animateGemProgress) = false;
  if (!coins) Log::Error("TIMER DONE");
  if (OnAnimationEnded) {
    // Moved out and cleared before the call, so the member no longer holds the action while it
    // runs.
    const auto action = std::move(OnAnimationEnded);
    OnAnimationEnded = nullptr;
    action();
  }
  Ended();
}

void PlayerFundsUI::Ended() {
  if (waiting_.empty()) return;
  Credit next = std::move(waiting_.front());
  waiting_.pop_front();
  // It waited: it counts on from what the document holds now.
  const std::int32_t delta = next.to - next.from;
  // Only the difference is kept: once a credit from 100 to 150 has been added, one queued as 100
  // to 130 runs from 150 to 180.
  next.from = Current(next.gems);
  next.to = next.from + delta;
  Begin(std::move(next));
}

}  // namespace Vellgard
