/*
 * Builds the challenges screen and the challenge popup in code and connects their parts to the
 * components that drive them. Each root stays inactive while its component is added and its
 * references are filled, and is activated last, so the component does not come to life half
 * connected. One card builder serves the grid, the active panel and the popup. The screen also
 * receives that builder as a template, with which it can make grid cards later.
 */
#include "game/ui/challenges/challenges_templates.h"

#include "game/ui/challenges/active_challenge_ui.h"
#include "game/ui/challenges/challenge_entry_ui.h"
#include "game/ui/chests/card_parts.h"
#include "game/ui/inventory/inventory_templates.h"
#include "game/ui/panel_parts.h"
#include "game/ui/screen_parts.h"
#include "ui/layout_group.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

constexpr ui::Color kGold = ui::Color::FromBytes(240, 200, 90);
// Serves as the grid's cell size and as the size of the cards the template makes, so the two
// cannot drift apart.
constexpr ui::Vector2 kCardSize{210, 310};
// Used for the active area and, with 20 added, for the list, so a change here moves both together.
constexpr float kActiveHeight = 360;

// The card of a challenge; a button unless it only shows.
ChallengeEntryUI& BuildCard(engine::GameObject& parent, const Placement& at, bool button) {
  auto& root = build::Rect("Challenge", parent, at);
  // Keeps the card component inactive until the references below are filled.
  root.SetActive(false);
  auto& card = root.AddComponent<ChallengeEntryUI>();
  // The face takes the upper 72 percent of the card. On a card 310 high this leaves about 87 units
  // at the bottom for the time and the reward.
  auto& face = build::Rect("Face", root, {{0, 0.28f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  CardParts::Face(card, face);
  auto& label = build::Picture("Label", root, Placement::At({1, 1}, {-6, -6}, {120, 36}), "panel",
                               ui::Color::White(), ui::Image::Type::Sliced);
  // With the pivot in the label's own top right corner, the offset of -6, -6 puts that corner just
  // inside the card's corner.
  label.rectTransform().pivot = {1, 1};
  // Decoration must not catch taps that are meant for the hit picture.
  label.raycastTarget = false;
  auto& labelText = build::Text("Text", label.gameObject(), Placement::Stretch(), "", 20);
  labelText.bold = true;
  // Stays hidden until RefreshState or SetAsCurrentlyActive gives it a text.
  label.gameObject().SetActive(false);
  auto& time =
      build::Text("Time", root, Placement::At({0.5f, 0}, {0, 62}, {200, 30}), "", 20, PanelParts::kParchment);
  auto& reward = build::Picture("Reward", root, Placement::At({0.5f, 0}, {-50, 24}, {40, 40}), "");
  reward.raycastTarget = false;
  auto& rewardText = build::Text("RewardText", root, Placement::At({0.5f, 0}, {20, 24}, {110, 36}), "", 22,
                                 kGold, ui::TextAnchor::MiddleLeft);
  card.label = engine::Ref<ui::Image>(&label);
  card.labelText = engine::Ref<ui::Label>(&labelText);
  card.timeText = engine::Ref<ui::Label>(&time);
  card.rewardImage = engine::Ref<ui::Image>(&reward);
  card.rewardText = engine::Ref<ui::Label>(&rewardText);
  // The hit picture is fully transparent and stretches over the whole card, so a tap anywhere on
  // the card reaches the button. For a card that only shows, the button reference stays unset.
  if (button) {
    auto& hit = build::Picture("Hit", root, Placement::Stretch(), "", ui::Color{0, 0, 0, 0});
    auto& b = root.AddComponent<ui::Button>();
    b.targetGraphic = engine::Ref<ui::Graphic>(&hit);
    card.button = engine::Ref<ui::Button>(&b);
  }
  root.SetActive(true);
  return card;
}

// Puts the card at the left and a column 450 wide at the right, with description, progress bar,
// timer, needed actions and buttons from top to bottom.
ActiveChallengeUI& BuildActive(engine::GameObject& area) {
  auto& root = build::Rect("Active", area, Placement::Stretch());
  root.SetActive(false);
  auto& active = root.AddComponent<ActiveChallengeUI>();
  auto& card = BuildCard(root, Placement::At({0, 0.5f}, {20, 0}, {190, 280}), false);
  auto& description = build::Text("Description", root, Placement::At({1, 1}, {-16, -20}, {450, 110}), "", 22,
                                  PanelParts::kParchment, ui::TextAnchor::UpperLeft);
  auto& progress = CardParts::Bar("Progress", root, Placement::At({1, 1}, {-16, -140}, {450, 30}),
                                  ui::Color::FromBytes(90, 180, 80));
  // A child of the bar, so the count lies over it and moves with it.
  auto& progressText = build::Text("ProgressText", progress.gameObject(), Placement::Stretch(), "", 20);
  auto& timer =
      build::Text("Timer", root, Placement::At({1, 1}, {-16, -180}, {450, 44}), "", 30, ui::Color::White());
  timer.bold = true;
  auto& needed = build::Text("ActionsNeeded", root, Placement::At({1, 1}, {-16, -230}, {450, 36}), "", 20,
                             ui::Color::FromBytes(240, 120, 90));
  auto& buttons = build::Rect("Buttons", root, Placement::At({1, 0}, {-16, 16}, {450, 80}));
  // Both buttons fill the same rectangle, because ActiveChallengeUI::Set shows exactly one of
  // them: Cancel until the quest is fulfilled, Collect reward after that.
  auto& cancel = build::TextButton("Cancel", buttons, Placement::Stretch(), "Cancel", "button_grey", 32);
  auto& complete =
      build::TextButton("Complete", buttons, Placement::Stretch(), "Collect reward", "button", 32);
  active.activeChallengeEntry = engine::Ref<ChallengeEntryUI>(&card);
  active.descriptionText = engine::Ref<ui::Label>(&description);
  active.progressSlider = engine::Ref<ui::Slider>(&progress);
  active.progressText = engine::Ref<ui::Label>(&progressText);
  active.timerText = engine::Ref<ui::Label>(&timer);
  active.actionsNeededText = engine::Ref<ui::Label>(&needed);
  active.cancelButton = engine::Ref<ui::Button>(&cancel);
  active.completeButton = engine::Ref<ui::Button>(&complete);
  root.SetActive(true);
  return active;
}

}  // namespace

// The order matters: component and connection first, then the parts and their references, then
// ResetToDefaults, and activation at the very end. The returned reference points to the screen
// component on the new root.
engine::Ref<ChallengesUI> ChallengesTemplates::BuildScreen(engine::GameObject& canvas,
                                                           std::shared_ptr<IRootConnection> connection) {
  auto& root = PanelParts::InactiveRoot("ChallengesUI", canvas);
  auto& screen = root.AddComponent<ChallengesUI>();
  // Handed over before the root is activated, so the screen has its connection from the start.
  screen.SetConnection(std::move(connection));
  auto& content = ScreenParts::Content(root);
  screen.closeButton = engine::Ref<ui::Button>(&ScreenParts::Header(content, "Challenges"));
  // Stretches across the content but 20 narrower, and hangs 10 below the header.
  auto& area =
      build::Picture("ActiveArea", content,
                     {{0, 1}, {1, 1}, {0.5f, 1}, {0, -ScreenParts::kHeaderHeight - 10}, {-20, kActiveHeight}},
                     "panel", ui::Color::FromBytes(52, 56, 72), ui::Image::Type::Sliced);
  // Fills the same area as the active panel. The screen gets both as separate objects below, so it
  // can show one and hide the other.
  auto& none =
      build::Text("NoChallenge", area.gameObject(), Placement::Stretch(30),
                  "No challenge active.\nPick one below and win its reward!", 32, PanelParts::kParchment);
  auto& active = BuildActive(area.gameObject());
  auto& scroll = ScreenParts::List(content, 400, kActiveHeight + 20);
  auto& grid = scroll.content->gameObject().AddComponent<ui::GridLayoutGroup>();
  grid.cellSize = kCardSize;
  // The vertical gap is what the row height leaves over, so card and gap together are exactly
  // kRowHeight. If a row were 330 high, a card of 310 would leave a gap of 20.
  grid.spacing = {16, ChallengesUI::kRowHeight - kCardSize.y};
  grid.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  // Taken from ChallengesUI, like the row height, so the grid and the screen agree on the layout.
  grid.constraintCount = static_cast<int>(ChallengesUI::kColumns);
  grid.childAlignment = ui::TextAnchor::UpperCenter;
  grid.padding.top = 20;
  // Captures nothing, so it stays valid after this method returns. Cards made by it are buttons,
  // unlike the ones in the active panel and the popup.
  screen.cardTemplate = [](engine::Transform& parent) -> ChallengeEntryUI& {
    return BuildCard(parent.gameObject(), Placement::Centre({0, 0}, kCardSize), true);
  };
  screen.parentT = engine::Ref<engine::Transform>(&scroll.content->transform());
  screen.noChallengeActiveGO = engine::Ref<engine::GameObject>(&none.gameObject());
  screen.activeChallengeGO = engine::Ref<engine::GameObject>(&active.gameObject());
  screen.activeChallengeUI = engine::Ref<ActiveChallengeUI>(&active);
  // Nothing on the screen draws them; each names its map's ground picture.
  screen.mapImages = {{SCENE_IDS::Valhalla, "map_ground_valhalla"},
                      {SCENE_IDS::Jormungandr, "map_ground_jormungandr"},
                      {SCENE_IDS::Naglfar, "map_ground_naglfar"}};
  screen.notifyIcon = engine::Ref<NotifyIcon>(&InventoryTemplates::Badge(content, {-130, -30}, 56));
  screen.scrollRect = engine::Ref<ui::ScrollRect>(&scroll);
  // Runs once the references are set and before activation; a new reference belongs above this
  // line.
  screen.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<ChallengesUI>(&screen);
}

// Builds the popup under a root of its own, with everything visible inside one content object that
// can be switched off separately.
engine::Ref<ChallengeDetail> ChallengesTemplates::BuildDetail(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("ChallengeDetail", canvas);
  auto& detail = root.AddComponent<ChallengeDetail>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& box = PanelParts::ModalBox(content, {640, 960});
  auto& title = build::Text("Title", box, Placement::At({0.5f, 1}, {0, -60}, {540, 70}), "", 42, kGold);
  title.bold = true;
  // Built without a button, so a tap on the card inside the popup does not open the popup again.
  auto& card = BuildCard(box, Placement::At({0.5f, 1}, {0, -270}, {210, 310}), false);
  auto& text = build::Text("Description", box, Placement::At({0.5f, 1}, {0, -620}, {560, 380}), "", 26,
                           PanelParts::kParchment, ui::TextAnchor::UpperLeft);
  auto& start =
      build::TextButton("Start", box, Placement::At({0.5f, 0}, {0, 80}, {320, 96}), "Start", "button", 38);
  detail.titleTxt = engine::Ref<ui::Label>(&title);
  detail.challengeEntry = engine::Ref<ChallengeEntryUI>(&card);
  detail.descriptionTxt = engine::Ref<ui::Label>(&text);
  detail.startButton = engine::Ref<ui::Button>(&start);
  detail.closeButton = engine::Ref<ui::Button>(&PanelParts::CloseCross(box));
  // Only the content is hidden. The root with the component on it is activated below, so the popup
  // is live but invisible until it is shown.
  content.SetActive(false);
  detail.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<ChallengeDetail>(&detail);
}

}  // namespace Vellgard
