/*
 * Builds the kill reward bar from plain widgets and wires them into a KillRewardUI on the bar's
 * root. The count stays empty until the caller runs Set or Animate on the returned component.
 */
#include "game/ui/match/kill_reward_template.h"

#include "ui/slider.h"

namespace Vellgard {

namespace {
constexpr ui::Color kGold = ui::Color::FromBytes(240, 190, 90);
}  // namespace

KillRewardUI& KillRewardTemplate::Build(engine::GameObject& parent, const ui::Placement& at) {
  namespace build = ui::build;
  using ui::Placement;
  auto& barRoot = build::Rect("KillReward", parent, at);
  auto& bar = barRoot.AddComponent<KillRewardUI>();
  auto& track =
      build::Picture("Track", barRoot, Placement::Stretch(), "white", ui::Color{0.15f, 0.13f, 0.1f, 1});
  track.raycastTarget = false;
  // The margin of 3 lets the track show as a rim around the fill.
  auto& area = build::Rect("Fill Area", barRoot, Placement::Stretch(3));
  auto& fill = build::Picture("Fill", area, Placement::Stretch(), "white", kGold);
  fill.raycastTarget = false;
  auto& slider = barRoot.AddComponent<ui::Slider>();
  slider.fillRect = engine::Ref<ui::RectTransform>(&fill.rectTransform());
  // The bar only displays progress; code moves it, not the player.
  slider.SetInteractable(false);
  bar.slider = engine::Ref<ui::Slider>(&slider);
  auto& count = build::Text("Count", barRoot, Placement::Stretch(), "", 22, ui::Color::White());
  count.bold = true;
  bar.text = engine::Ref<ui::Label>(&count);
  auto& icon = build::Picture("Reward", barRoot, Placement::At({1, 0.5f}, {40, 0}, {64, 64}), "chest_wooden");
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  bar.image = engine::Ref<ui::Image>(&icon);
  // SetReward picks between these two names, so both must be set before it is called.
  bar.chestIcon = "chest_wooden";
  bar.coinIcon = "icon_coin";
  return bar;
}

}  // namespace Vellgard
