#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/ref.h"
#include "engine/vector2.h"
#include "game/network/data_packets/funds_db_entry.h"
#include "game/system/singleton.h"
#include "ui/animation_curve.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/rect_transform.h"

namespace Vellgard {

// The menu's coin and gem counters with their "more" buttons, and the credit animation the
// screens run: a coin or gem flies from where it was won to its counter, which then counts
// up. The caller adds the credit to the document in the end action. A credit asked for while
// another runs waits for it, so every end action runs, once, in order.
class PlayerFundsUI final : public Singleton<PlayerFundsUI> {
 public:
  static constexpr float DEFAULT_PROGRESS_SPEED = 3.0f;
  static constexpr float ANIMATION_DURATION = 2.0f;

  engine::Ref<ui::Label> gemText;
  engine::Ref<ui::Label> coinText;
  engine::Ref<ui::RectTransform> coinsT;
  engine::Ref<ui::RectTransform> coinEffect;
  engine::Ref<ui::RectTransform> gemsT;
  engine::Ref<ui::RectTransform> gemEffect;
  // The flight's easing, from 0..1 to 0..1.
  ui::AnimationCurve easingCurve = ui::AnimationCurve::Linear(0, 0, 1, 1);
  // The count-up's easing over its two seconds, from 0..1 to 0..1.
  ui::AnimationCurve countUpCurve = ui::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<ui::Button> moreGoldButton;
  engine::Ref<ui::Button> moreGemsButton;
  float duration = 0.4f;

  void RefreshFunds();
  void SetFunds(const FundsDbEntry& funds);
  void SetGems(std::int32_t gems);
  void SetCoins(std::int32_t coins);
  // start: where the flight begins, in canvas units.
  void AnimateCoinsUpdate(std::int32_t from, std::int32_t to, engine::Vector2 start,
                          std::function<void()> onEnd);
  void AnimateGemsUpdate(std::int32_t from, std::int32_t to, engine::Vector2 start,
                         std::function<void()> onEnd);
  void OnClickMoreGold();
  void OnClickMoreGems();

  bool IsAnimating() const { return Busy(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Credit {
    bool gems = false;
    std::int32_t from = 0;
    std::int32_t to = 0;
    engine::Vector2 start;
    std::function<void()> onEnd;
  };

  bool Busy() const {
    return animateCoins > 0 || animateGems > 0 || animateCoinProgress || animateGemProgress;
  }
  void Request(Credit credit);
  void Begin(Credit credit);
  void Ended();
  std::int32_t Current(bool gems) const;

  std::int32_t animateCoins = 0;
  std::int32_t animateGems = 0;
  float elapsedTime = 0;
  float fromVal = 0;
  std::int32_t toVal = 0;
  bool animateCoinProgress = false;
  bool animateGemProgress = false;
  float timer = 0;
  std::function<void()> OnAnimationEnded;
  std::deque<Credit> waiting_;
};

}  // namespace Vellgard
