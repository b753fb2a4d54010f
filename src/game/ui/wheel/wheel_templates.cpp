/*
 * Builds the widgets of the daily reward wheel and of the button that belongs to it, and wires
 * them into their components. BuildWheel comes first, since BuildButton needs the finished wheel
 * to register itself with. Both keep their object inactive until the references are filled in,
 * because the components read them when they start. The disc and the slots are siblings:
 * RotateObject turns the disc, while PlaceSlots moves the slots around the same centre.
 */
#include "game/ui/wheel/wheel_templates.h"

#include <string>

#include "game/game_settings/daily_reward_registry.h"
#include "game/game_settings/easing_curves.h"
#include "game/ui/panel_parts.h"
#include "game/ui/screen_parts.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

constexpr ui::Color kGold = ui::Color::FromBytes(240, 200, 90);

// The picture and caption of a slot's fixed reward.
std::pair<std::string, std::string> SlotLook(const DailyReward& reward) {
  // The first kind that is set wins, in the order chest, coins, gems, cards. Chest 1 gets the
  // wooden picture and higher IDs the silver one, without a caption.
  if (reward.TreasureID > 0) return {reward.TreasureID == 1 ? "chest_wooden" : "chest_silver", ""};
  if (reward.Coins > 0) return {"icon_coin", std::to_string(reward.Coins)};
  if (reward.Gems > 0) return {"icon_gem", std::to_string(reward.Gems)};
  const std::int32_t cards = reward.CommonItems + reward.RareItems + reward.LegendaryItems;
  // The frame shows the highest rarity present, the caption the total: two common cards and one
  // rare give the rare frame with "3".
  const char* slot = reward.LegendaryItems > 0 ? "rarity_slot_legendary"
                     : reward.RareItems > 0    ? "rarity_slot_rare"
                                               : "rarity_slot_common";
  return {slot, std::to_string(cards)};
}

}  // namespace

engine::Ref<DailyRewards> WheelTemplates::BuildWheel(engine::GameObject& canvas,
                                                     std::shared_ptr<IRootConnection> connection) {
  // Stays inactive until the end: Awake reads objectToRotate and Start hooks up stopButton, so
  // both must be set by then.
  auto& root = PanelParts::InactiveRoot("DailyRewards", canvas);
  auto& wheel = root.AddComponent<DailyRewards>();
  wheel.SetConnection(std::move(connection));
  auto& content = build::Rect("Content", root, Placement::Stretch());
  build::Picture("Dim", content, Placement::Stretch(), "", ui::Color{0.04f, 0.03f, 0.06f, 0.88f});
  auto& title = build::Text("Title", content, Placement::At({0.5f, 1}, {0, -150}, {680, 80}), "Daily reward",
                            56, kGold);
  title.bold = true;
  build::Text("Hint", content, Placement::At({0.5f, 1}, {0, -220}, {680, 50}), "Stop the wheel to win!", 30,
              PanelParts::kParchment);
  auto& disc =
      build::Picture("Wheel", content, Placement::Centre({0, 40}, {kWheelSize, kWheelSize}), "wheel");
  disc.raycastTarget = false;
  // A rect of no size on the disc's own centre, so the offsets from PlaceSlots are measured from
  // the middle of the wheel. Move the two together.
  auto& slots = build::Rect("Slots", content, Placement::Centre({0, 40}, {0, 0}));
  // Eight slots of 45 degrees fill the circle. They must be added in ID order, as ID n is looked
  // up at index n - 1.
  for (std::int32_t id = 1; id <= 8; ++id) {
    const auto reward = DailyRewardRegistry::GetReward(id);
    auto& slot = build::Rect("Slot" + std::to_string(id), slots, Placement::Centre({0, 0}, {120, 150}));
    // An ID without a registry entry still gets a slot, with no picture or caption, which keeps
    // the later indices right.
    const auto [sprite, caption] = reward ? SlotLook(*reward) : std::pair<std::string, std::string>{"", ""};
    auto& icon = build::Picture("Icon", slot, Placement::At({0.5f, 1}, {0, -40}, {80, 80}), sprite);
    icon.raycastTarget = false;
    auto& text = build::Text("Amount", slot, Placement::At({0.5f, 0}, {0, 40}, {120, 44}), caption, 32,
                             ui::Color::FromBytes(40, 30, 20));
    text.bold = true;
    // The icon is the marker: its centre is where the coins or gems fly from, and its parent, the
    // slot, is what gets moved and hidden.
    wheel.contentRewardTransforms.emplace_back(&icon.rectTransform());
  }
  // Centred at height 40 + 300 - 10 = 330, ten units inside the disc's top edge. It belongs to the
  // content, so it stands still while the wheel turns.
  auto& pointer = build::Picture("Pointer", content,
                                 Placement::Centre({0, 40 + kWheelSize / 2 - 10}, {80, 80}), "wheel_pointer");
  pointer.raycastTarget = false;
  auto& stop = build::TextButton("Stop", content, Placement::At({0.5f, 0}, {0, 170}, {340, 110}), "STOP!",
                                 "button", 48);
  auto& glow =
      build::Text("Tap", content, Placement::At({0.5f, 0}, {0, 300}, {340, 40}), "Tap to stop", 26, kGold);
  // The disc alone is assigned; objectToRotate2 stays empty, which RotateObject skips.
  wheel.objectToRotate = engine::Ref<engine::Transform>(&disc.transform());
  wheel.stopButton = engine::Ref<ui::Button>(&stop);
  wheel.stopButtonAttention = engine::Ref<engine::GameObject>(&glow.gameObject());
  // 600 * 0.33 = 198 units. A slot 150 high then reaches from 123 to 273 from the centre, inside
  // the disc's radius of 300. A value above zero is also what switches PlaceSlots on.
  wheel.slotRadius = kWheelSize * 0.33f;
  wheel.easingCurve = EasingCurves::Get(EasingCurves::WHEEL_SLOW_DOWN);
  // The content goes off before the root comes on, so the panel is running but shows nothing until
  // it is opened.
  content.SetActive(false);
  wheel.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<DailyRewards>(&wheel);
}

engine::Ref<DailyRewardButton> WheelTemplates::BuildButton(engine::GameObject& parent, DailyRewards& wheel) {
  auto& frame = build::Picture("DailyRewardButton", parent, Placement::At({1, 1}, {-20, -360}, {160, 160}),
                               "panel", ui::Color::FromBytes(70, 52, 36), ui::Image::Type::Sliced);
  auto& go = frame.gameObject();
  go.SetActive(false);
  auto& button = go.AddComponent<DailyRewardButton>();
  auto& press = go.AddComponent<ui::Button>();
  press.targetGraphic = engine::Ref<ui::Graphic>(&frame);
  build::Picture("Wheel", go, Placement::At({0.5f, 1}, {0, -10}, {96, 96}), "wheel").raycastTarget = false;
  auto& collect =
      build::Text("Collect", go, Placement::At({0.5f, 0}, {0, 10}, {150, 40}), "Collect!", 28, kGold);
  collect.bold = true;
  // Takes the same place as the "Collect!" text, so the two are meant to be shown in turn.
  auto& countdown =
      build::Text("Countdown", go, Placement::At({0.5f, 0}, {0, 10}, {150, 40}), "", 26, ui::Color::White());
  auto& attention = build::Picture("Glow", go, Placement::At({1, 1}, {-16, -16}, {36, 36}), "",
                                   ui::Color::FromBytes(200, 40, 30));
  attention.raycastTarget = false;
  button.button = engine::Ref<ui::Button>(&press);
  button.collectGO = engine::Ref<engine::GameObject>(&collect.gameObject());
  button.countdownGO = engine::Ref<engine::GameObject>(&countdown.gameObject());
  button.countdownText = engine::Ref<ui::Label>(&countdown);
  button.attention = engine::Ref<engine::GameObject>(&attention.gameObject());
  // The link back lets the wheel refresh the button after a reward is collected.
  wheel.dailyRewardButton = engine::Ref<DailyRewardButton>(&button);
  go.SetActive(true);
  return engine::Ref<DailyRewardButton>(&button);
}

}  // namespace Vellgard
