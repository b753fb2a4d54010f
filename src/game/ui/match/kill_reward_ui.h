#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/animation_curve.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/slider.h"

namespace Vellgard {

// The progress bar toward the next kill milestone, at rest (the account's kills) or running
// from the account's kills toward the run's total over two seconds.
class KillRewardUI : public engine::Behaviour {
 public:
  static constexpr float ANIMATION_DURATION = 2.0f;

  engine::Ref<ui::Slider> slider;
  engine::Ref<ui::Label> text;
  engine::Ref<ui::Image> image;
  std::string coinIcon;
  std::string chestIcon;
  ui::AnimationCurve easingCurve = ui::AnimationCurve::EaseInOut(0, 0, 1, 1);

  // Rest state from the account's total kills; hides the bar past the last milestone.
  void Set();
  void Set(std::int32_t from, std::int32_t to, bool coins);
  void SetReward(bool coins);
  // Runs the bar by the run's kills toward the next milestone; onEnded runs when it stops.
  // Past the last milestone the bar hides and onEnded runs at once, so its caller goes on.
  void Animate(std::int32_t kills, std::function<void()> onEnded);
  // Runs the bar again from where the last run stopped, toward the following milestone.
  void AnimateAgain();
  void SetSlider(float value);
  void SetText(const std::string& value);

  bool TimerOn() const { return timerON; }
  std::int32_t StartValue() const { return startValue; }
  std::int32_t FinishValue() const { return finishValue; }
  std::int32_t TargetKillCount() const { return targetKillCount; }

  // Halves to the even neighbour.
  static std::int32_t RoundHalfToEven(float value);

 protected:
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  // Points the bar at the first milestone above currentKillCount; false (bar hidden) if none.
  bool TargetNextMilestone();
  void Ended();

  bool timerON = false;
  float timer = 0;
  std::int32_t startValue = 0;
  std::int32_t finishValue = 0;
  std::int32_t currentKillCount = 0;
  std::int32_t targetKillCount = 0;
  std::int32_t totalKillsFinal = 0;
  std::function<void()> OnAnimateEnded;
};

}  // namespace Vellgard
