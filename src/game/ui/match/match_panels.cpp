/*
 * Builds the in-match interface in code: one canvas with a child per panel, whose widgets are
 * made, placed and wired into the panel's Ref fields. A panel's root stays inactive until its
 * fields are set and is then switched on, with its content, where it has one, switched off, so the
 * panel is live but not yet seen. Build runs the helpers one after another, then adds the reveal
 * in a layer above and registers the services that forward to these panels.
 */
#include "game/ui/match/match_panels.h"

#include <memory>

#include "engine/animation_clip.h"
#include "engine/animator_controller.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/ui/hub_screens_service.h"
#include "game/ui/match/canvas_expand.h"
#include "game/ui/match/kill_reward_template.h"
#include "game/ui/match/match_interface_service.h"
#include "game/ui/match/refresher_top_players.h"
#include "game/ui/panel_parts.h"
#include "ui/rect_mask.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

constexpr ui::Color kParchment = PanelParts::kParchment;
constexpr ui::Color kGold = ui::Color::FromBytes(240, 190, 90);
// Black at 45 percent, so the match can still be seen behind the boxes.
constexpr ui::Color kShade{0, 0, 0, 0.45f};

// A looping swell of the object's scale, or its rest scale.
std::shared_ptr<const engine::AnimationClip> ScaleClip(const std::string& name, std::vector<float> times,
                                                       std::vector<float> values) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  // The last key's time is the clip's length, so times must not be empty and must rise.
  clip->length = times.back();
  clip->loop = true;
  // Both axes get the same keys, which keeps the widget's proportions; values needs one entry for
  // each time.
  for (auto [property, kind] : {std::pair{"ScaleX", engine::AnimatedProperty::ScaleX},
                                std::pair{"ScaleY", engine::AnimatedProperty::ScaleY}}) {
    engine::ClipCurve curve;
    curve.property = property;
    curve.kind = kind;
    curve.times = times;
    curve.values = values;
    clip->curves.push_back(curve);
  }
  return clip;
}

// The hash comes from the same function as the controller's parameter hashes, so a state can be
// found by name or by hash.
engine::AnimatorState State(const std::string& name, std::shared_ptr<const engine::AnimationClip> clip) {
  engine::AnimatorState state;
  state.name = name;
  state.nameHash = engine::AnimatorController::StringToHash(name);
  state.clip = std::move(clip);
  return state;
}

// The attack buttons' state machine: while the bool "highlight" is set, the button swells.
std::shared_ptr<const engine::AnimatorController> HighlightController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "attack_button";
  controller->parameters.push_back({"highlight", engine::AnimatorController::StringToHash("highlight"),
                                    engine::AnimatorParameterType::Bool, 0});
  // Idle holds the scale at 1 instead of leaving it alone, so a button that leaves Highlight in
  // mid-swell goes back to its rest size.
  controller->states.push_back(State("Idle", ScaleClip("idle", {0, 1}, {1, 1})));
  // Starts and ends at 1, so the loop has no jump; the peak of 1.15 comes at 0.3 of 0.6 seconds.
  controller->states.push_back(State("Highlight", ScaleClip("highlight", {0, 0.3f, 0.6f}, {1, 1.15f, 1})));
  // Transitions name their target by its position in states: 0 goes to 1 when the bool is set, and
  // 1 goes back to 0 when it is cleared. A state inserted before these two would shift the
  // numbers.
  controller->states[0].transitions.push_back({1, {{0, engine::AnimatorCondition::Mode::True, 0}}});
  controller->states[1].transitions.push_back({0, {{0, engine::AnimatorCondition::Mode::False, 0}}});
  return controller;
}

// The joystick's hint: a slow swell for as long as the animator is enabled.
std::shared_ptr<const engine::AnimatorController> HintController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "joystick_hint";
  controller->states.push_back(State("Hint", ScaleClip("hint", {0, 0.5f, 1}, {1, 1.08f, 1})));
  return controller;
}

// The controller is const and shared, so one object can serve several animators, as it does for
// both attack buttons.
engine::Animator& AddAnimator(engine::GameObject& go,
                              const std::shared_ptr<const engine::AnimatorController>& c) {
  auto& animator = go.AddComponent<engine::Animator>();
  animator.SetController(c);
  return animator;
}

// The root of a panel that shows and hides its content; input passes through empty parts.
template <class T>
T& PanelRoot(const std::string& name, engine::GameObject& canvas, engine::GameObject*& content) {
  // The root is inactive from the start and must stay so until the builder has wired the fields;
  // each builder switches it on as its last step.
  auto& root = PanelParts::InactiveRoot(name, canvas);
  auto& panel = root.AddComponent<T>();
  // Handed back through the reference parameter, so the builder can fill the content and switch it
  // off apart from the root.
  content = &build::Rect("Content", root, Placement::Stretch());
  panel.ResetToDefaults();
  return panel;
}

engine::GameObject& Tap(const std::string& name, engine::GameObject& parent, ui::Vector2 at) {
  auto& tap = build::Picture(name, parent, Placement::Centre(at, {64, 64}), "tap_hint");
  // The hint lies partly over the attack button and would otherwise take its presses.
  tap.raycastTarget = false;
  return tap.gameObject();
}

// Builds the joystick at the lower left and the two attack buttons at the lower right. The
// keyboard side goes to the caller through keys, the panel through the return value.
engine::Ref<PhoneInput> BuildPhoneInput(engine::GameObject& canvas, engine::Ref<DesktopControls>& keys) {
  engine::GameObject* content = nullptr;
  auto& panel = PanelRoot<PhoneInput>("PhoneInput", canvas, content);
  panel.weaponSpriteList = {
      {WEAPON_TYPE::Sword, "weapon_type_sword"}, {WEAPON_TYPE::Axe, "weapon_type_axe"},
      {WEAPON_TYPE::Knife, "weapon_type_knife"}, {WEAPON_TYPE::Shield, "weapon_type_shield"},
      {WEAPON_TYPE::Spear, "weapon_type_spear"}, {WEAPON_TYPE::Ranged, "weapon_type_ranged"}};
  const auto highlight = HighlightController();

  auto& base =
      build::Picture("Joystick", *content, Placement::At({0, 0}, {36, 60}, {200, 200}), "joystick_base");
  // With the pivot in the corner, the offset is that of the base's lower left corner, so the base
  // covers 36 to 236 across and 60 to 260 up.
  base.rectTransform().pivot = {0, 0};
  auto& handle =
      build::Picture("Handle", base.gameObject(), Placement::Centre({0, 0}, {90, 90}), "joystick_handle");
  // Presses on the handle have to reach the base, which carries the Joystick.
  handle.raycastTarget = false;
  auto& stick = base.gameObject().AddComponent<ui::Joystick>();
  stick.background = engine::Ref<ui::RectTransform>(&base.rectTransform());
  stick.handle = engine::Ref<ui::RectTransform>(&handle.rectTransform());
  stick.deadZone = 0.1f;
  panel.joystick = engine::Ref<ui::Joystick>(&stick);
  panel.joystickAnimator = engine::Ref<engine::Animator>(&AddAnimator(base.gameObject(), HintController()));

  // Holds references to the panel's own fields, so the loop below fills the left and right sets
  // with the same code. It is of use only while the panel exists.
  struct Side {
    engine::Ref<ui::Button>& button;
    engine::Ref<ui::Image>& image;
    engine::Ref<engine::Animator>& animator;
    engine::Ref<engine::GameObject>& tap;
    engine::Ref<engine::GameObject>& tapText;
    engine::Ref<engine::GameObject>& title;
    const char* name;
    const char* caption;
    ui::Vector2 position;
    float size;
  };
  // Positions count from the lower right corner, so x is negative.
  Side sides[] = {
      {panel.leftButton,
       panel.leftButtonImage,
       panel.leftButtonAnimator,
       panel.leftButtonTap,
       panel.leftButtonTapText,
       panel.leftButtonTitleText,
       "Left",
       "Attack",
       {-210, 60},
       140},
      {panel.rightButton,
       panel.rightButtonImage,
       panel.rightButtonAnimator,
       panel.rightButtonTap,
       panel.rightButtonTapText,
       panel.rightButtonTitleText,
       "Right",
       "Special",
       {-80, 190},
       116},
  };
  for (Side& side : sides) {
    // The unit that the panel shows or hides as a whole (the right one without a second attack).
    auto& unit = build::Rect(std::string(side.name) + "Unit", *content,
                             Placement::At({1, 0}, side.position, {side.size, side.size}));
    // Centres the unit on its x. The left one covers -280 to -140 (140 wide at -210) and the right
    // one -138 to -22 (116 wide at -80), which leaves a gap of 2; a larger size needs a new
    // position too.
    unit.GetComponent<ui::RectTransform>()->pivot = {0.5f, 0};
    auto& face =
        build::Picture(std::string(side.name) + "Button", unit, Placement::Stretch(), "attack_button");
    auto& button = face.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = engine::Ref<ui::Graphic>(&face);
    side.button = engine::Ref<ui::Button>(&button);
    // The margin grows with the button: at 140 it is 25.2 on each side, leaving the icon 89.6. The
    // sprite is empty until the panel sets one.
    auto& icon = build::Picture("Icon", face.gameObject(), Placement::Stretch(side.size * 0.18f), "");
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    side.image = engine::Ref<ui::Image>(&icon);
    // Sits on the face and not on the unit, so the swell scales the button and its icon while the
    // tap hint and the texts stay still.
    side.animator = engine::Ref<engine::Animator>(&AddAnimator(face.gameObject(), highlight));
    side.tap = engine::Ref<engine::GameObject>(&Tap("Tap", unit, {side.size * 0.32f, -side.size * 0.32f}));
    auto& tapText =
        build::Text("TapText", unit, Placement::At({0.5f, 1}, {0, 22}, {120, 34}), "TAP", 24, kGold);
    tapText.bold = true;
    // The game object is kept, not the label, since the caption is fixed and only needs showing or
    // hiding.
    side.tapText = engine::Ref<engine::GameObject>(&tapText.gameObject());
    auto& title = build::Text("Title", unit, Placement::At({0.5f, 1}, {0, 52}, {140, 30}), side.caption, 22,
                              kParchment);
    side.title = engine::Ref<engine::GameObject>(&title.gameObject());
  }
  // Added to the panel's root, not to its content, so hiding the content does not switch the
  // component off. The two then refer to each other.
  auto& desktop = panel.gameObject().AddComponent<DesktopControls>();
  desktop.phoneInput = engine::Ref<PhoneInput>(&panel);
  panel.desktopControls = engine::Ref<DesktopControls>(&desktop);
  keys = panel.desktopControls;
  // Content goes off before the root goes on; the other way round the controls would be active
  // before anything asked for them.
  content->SetActive(false);
  panel.gameObject().SetActive(true);
  return engine::Ref<PhoneInput>(&panel);
}

engine::Ref<GameLogUI> BuildGameLog(engine::GameObject& canvas) {
  engine::GameObject* content = nullptr;
  auto& panel = PanelRoot<GameLogUI>("GameLogUI", canvas, content);
  // One widget for each line the log can hold; with fewer, GameLogUI would keep lines that nobody
  // sees.
  for (int i = 0; i < GameLogUI::MAX_LOG_COUNT; ++i) {
    // Lines hang from the top right corner, 26 apart and 26 high, so they touch without
    // overlapping: tops at 14, 40, 66, 92 and 118.
    auto& line = build::Text("Line " + std::to_string(i + 1), *content,
                             Placement::At({1, 1}, {-12, -14 - 26.0f * static_cast<float>(i)}, {300, 26}), "",
                             18, ui::Color::White(), ui::TextAnchor::MiddleRight);
    line.rectTransform().pivot = {1, 1};
    // A long line must stay on one row, or it would run into the next.
    line.wrap = false;
    auto& entry = line.gameObject().AddComponent<InGameLogEntry>();
    entry.text = engine::Ref<ui::Label>(&line);
    // GameLogUI writes text i to widget i, so this order puts the oldest line at the top.
    panel.allLogs.emplace_back(&entry);
  }
  content->SetActive(false);
  panel.gameObject().SetActive(true);
  return engine::Ref<GameLogUI>(&panel);
}

engine::Ref<MiniLeaderBoardManager> BuildLeaderBoard(engine::GameObject& canvas) {
  engine::GameObject* content = nullptr;
  auto& panel = PanelRoot<MiniLeaderBoardManager>("MiniLeaderBoard", canvas, content);
  auto& box = build::Picture("Board", *content, Placement::At({0, 1}, {10, -10}, {240, 176}), "", kShade);
  box.rectTransform().pivot = {0, 1};
  box.raycastTarget = false;
  auto& title = build::Text("Title", box.gameObject(), Placement::At({0.5f, 1}, {0, -4}, {210, 26}),
                            "Top Vikings", 18, kGold);
  title.rectTransform().pivot = {0.5f, 1};
  title.bold = true;
  panel.titleText = engine::Ref<ui::Label>(&title);
  for (int i = 0; i < MiniLeaderBoardManager::MAX_PLAYER_COUNT_SHOWN; ++i) {
    // Rows are 26 high and 28 apart, from 32 below the board's top. A fifth row ends at 32 + 112 +
    // 26 = 170 of the board's 176, so a sixth would need a taller board.
    auto& row = build::Picture("Row " + std::to_string(i + 1), box.gameObject(),
                               Placement::At({0.5f, 1}, {0, -32 - 28.0f * static_cast<float>(i)}, {208, 26}),
                               "", ui::Color{0.2f, 0.25f, 0.35f, 0.4f});
    row.rectTransform().pivot = {0.5f, 1};
    row.raycastTarget = false;
    auto& entry = row.gameObject().AddComponent<MiniLeaderboardEntry>();
    entry.backgroundImage = engine::Ref<ui::Image>(&row);
    entry.orderText = engine::Ref<ui::Label>(
        &build::Text("Place", row.gameObject(), Placement::At({0, 0.5f}, {2, 0}, {26, 24}), "", 17, kGold));
    // Long names are cut at the score column.
    auto& clip = build::Rect("NameClip", row.gameObject(), Placement::At({0, 0.5f}, {32, 0}, {138, 24}));
    // Measured from the left edge, the name's window covers 32 to 170 of the row's 208.
    clip.GetComponent<ui::RectTransform>()->pivot = {0, 0.5f};
    clip.AddComponent<ui::RectMask>();
    auto& name = build::Text("Name", clip, Placement::Stretch(), "", 17, ui::Color::White(),
                             ui::TextAnchor::MiddleLeft);
    // Without wrapping, a long name runs on to the right, where the mask cuts it, and does not
    // break into a second row.
    name.wrap = false;
    entry.playerNameText = engine::Ref<ui::Label>(&name);
    entry.scoreText = engine::Ref<ui::Label>(&build::Text(
        "Score", row.gameObject(), Placement::At({1, 0.5f}, {-4, 0}, {40, 24}), "", 17, ui::Color::White()));
    panel.uiEntries.emplace_back(&entry);
  }
  // The arrow template lives in the world, outside the board's content.
  auto& arrow = engine::GameObject::Create("Edge Arrow");
  auto& sprite = arrow.AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(engine::Sprite::Load("edge_arrow"));
  // A high order, so the arrow is drawn over world sprites with lower ones.
  sprite.SetSortingOrder(500);
  arrow.AddComponent<ArrowFollow>();
  // Stays inactive, as it is a pattern for arrows and not one to be seen itself.
  arrow.SetActive(false);
  panel.arrowTemplate = engine::Ref<ArrowFollow>(arrow.GetComponent<ArrowFollow>());
  content->SetActive(false);
  panel.gameObject().SetActive(true);
  return engine::Ref<MiniLeaderBoardManager>(&panel);
}

engine::Ref<QuestHelper> BuildQuestHelper(engine::GameObject& canvas) {
  engine::GameObject* content = nullptr;
  auto& panel = PanelRoot<QuestHelper>("QuestHelper", canvas, content);
  // Starts 236 below the top edge, clear of the status text, which BuildLevelManager puts at 200
  // with a height of 36.
  auto& box = build::Picture("Box", *content, Placement::At({0.5f, 1}, {0, -236}, {360, 64}), "", kShade);
  box.rectTransform().pivot = {0.5f, 1};
  box.raycastTarget = false;
  auto& task = build::Text("Task", box.gameObject(), Placement::At({0.5f, 1}, {0, -2}, {350, 34}), "", 18);
  task.rectTransform().pivot = {0.5f, 1};
  panel.text = engine::Ref<ui::Label>(&task);
  // Task and progress fill the box exactly: 2 + 34 from the top and 2 + 26 from the bottom make
  // its 64, so a larger font or a third line needs a higher box.
  auto& progress =
      build::Text("Progress", box.gameObject(), Placement::At({0.5f, 0}, {0, 2}, {350, 26}), "", 20, kGold);
  progress.rectTransform().pivot = {0.5f, 0};
  progress.bold = true;
  panel.progressText = engine::Ref<ui::Label>(&progress);
  content->SetActive(false);
  panel.gameObject().SetActive(true);
  return engine::Ref<QuestHelper>(&panel);
}

engine::Ref<ClientXP> BuildClientXP(engine::GameObject& canvas) {
  engine::GameObject* content = nullptr;
  auto& panel = PanelRoot<ClientXP>("ClientXP", canvas, content);
  auto& back = build::Picture("Bar", *content, Placement::At({0.5f, 0}, {0, 50}, {240, 12}), "", kShade);
  back.rectTransform().pivot = {0.5f, 0};
  back.raycastTarget = false;
  // A Filled image shows progress through its fill amount, so the rectangle keeps its 236 by 8
  // inside the 240 by 12 bar.
  auto& fill = build::Picture("Fill", back.gameObject(), Placement::Stretch(2), "white",
                              ui::Color::FromBytes(90, 170, 255), ui::Image::Type::Filled);
  fill.raycastTarget = false;
  // Empty until the panel reports experience; a full bar would show otherwise.
  fill.SetFillAmount(0);
  panel.xpFill = engine::Ref<ui::Image>(&fill);
  // At 142 from the centre, past the bar's right end at 120.
  auto& level = build::Text("Level", *content, Placement::At({0.5f, 0}, {142, 56}, {40, 30}), "1", 20, kGold);
  level.bold = true;
  panel.levelText = engine::Ref<ui::Label>(&level);
  content->SetActive(false);
  panel.gameObject().SetActive(true);
  return engine::Ref<ClientXP>(&panel);
}

engine::Ref<LevelManager> BuildLevelManager(engine::GameObject& canvas) {
  auto& root = build::Rect("LevelManager", canvas, Placement::At({0.5f, 1}, {0, -200}, {200, 36}));
  // There is no separate content here, so PanelRoot is not used and the root is switched off by
  // hand while the text is wired. Afterwards it stays on, and an empty text is what shows nothing.
  root.SetActive(false);
  auto& manager = root.AddComponent<LevelManager>();
  auto& text = build::Text("StatusText", root, Placement::Stretch(), "", 30);
  text.bold = true;
  manager.statusText = engine::Ref<ui::Label>(&text);
  root.SetActive(true);
  return engine::Ref<LevelManager>(&manager);
}

// Adds one line to the death screen, hung by its top from the box's top edge, so y is negative.
// The height is the font size plus 12: size 44 at -30 takes 30 to 86.
ui::Label& Line(const std::string& name, engine::GameObject& box, float y, const std::string& caption,
                int size, ui::Color color = kParchment) {
  auto& label = build::Text(name, box, Placement::At({0.5f, 1}, {0, y}, {440, static_cast<float>(size) + 12}),
                            caption, size, color);
  label.rectTransform().pivot = {0.5f, 1};
  return label;
}

// A stat cell: caption over value, with a marker that lights for a new best.
ui::Label& StatCell(const std::string& name, engine::GameObject& box, float x, const std::string& caption,
                    engine::Ref<engine::GameObject>& marker) {
  // The three cells sit at -150, 0 and 150; at 140 wide they leave gaps of 10 and span 440 of the
  // box's 500.
  auto& cell = build::Rect(name, box, Placement::At({0.5f, 1}, {x, -100}, {140, 96}));
  cell.GetComponent<ui::RectTransform>()->pivot = {0.5f, 1};
  auto& glow = build::Picture("Best", cell, Placement::Stretch(), "", ui::Color{0.94f, 0.75f, 0.35f, 0.35f});
  glow.raycastTarget = false;
  // Goes to the panel field the caller passed in, so each stat has its own marker.
  marker = engine::Ref<engine::GameObject>(&glow.gameObject());
  build::Text("Caption", cell, Placement::At({0.5f, 1}, {0, -18}, {140, 28}), caption, 20, kParchment);
  auto& value =
      build::Text("Value", cell, Placement::At({0.5f, 0}, {0, 22}, {140, 40}), "0", 34, ui::Color::White());
  value.bold = true;
  return value;
}

// Lays the death screen out from the top down at fixed heights, with the bar and buttons measured
// from the bottom. Moving one line means checking its neighbours, since nothing flows.
engine::Ref<DyingManager> BuildDeathScreen(engine::GameObject& canvas) {
  engine::GameObject* content = nullptr;
  auto& panel = PanelRoot<DyingManager>("DyingManager", canvas, content);
  auto& box = PanelParts::ModalBox(*content, {500, 780});
  auto& title = Line("Title", box, -30, "You died!", 44, kGold);
  title.bold = true;
  panel.killsText = engine::Ref<ui::Label>(&StatCell("Kills", box, -150, "Kills", panel.killsBestFocus));
  panel.coinsText = engine::Ref<ui::Label>(&StatCell("Coins", box, 0, "Coins", panel.coinsBestFocus));
  panel.deathTimeText = engine::Ref<ui::Label>(&StatCell("Time", box, 150, "Survived", panel.timeBestFocus));
  // Smaller than the 34 of the two counts, which leaves room for a longer text in the same 140
  // width.
  panel.deathTimeText->fontSize = 26;
  panel.bestText = engine::Ref<ui::Label>(&Line("Best", box, -206, "", 26, kGold));
  panel.causeOfDeathText = engine::Ref<ui::Label>(&Line("Cause", box, -250, "", 28, ui::Color::White()));
  auto& killer = box.AddComponent<OtherPlayer>();
  Line("KilledBy", box, -300, "Killed by", 20);
  auto& name = Line("KillerName", box, -326, "", 28, ui::Color::White());
  // The name's line ends at 326 + 40 = 366, right where the kills line starts, so a wrapped name
  // would run into it.
  name.wrap = false;
  killer.nameText = engine::Ref<ui::Label>(&name);
  auto& kills =
      build::Text("KillerKills", box, Placement::At({0.5f, 1}, {0, -366}, {440, 28}), "", 20, kParchment);
  kills.rectTransform().pivot = {0.5f, 1};
  killer.killText = engine::Ref<ui::Label>(&kills);
  panel.otherPlayer = engine::Ref<OtherPlayer>(&killer);
  auto& advice = Line("Advice", box, -410, "", 22);
  advice.italic = true;
  panel.adviceText = engine::Ref<ui::Label>(&advice);
  // The same widget as adviceText, so the panel can write the line and also hide it as a whole.
  panel.adviceGO = engine::Ref<engine::GameObject>(&advice.gameObject());

  // Moved 20 to the left because the reward icon sticks out past the bar's right end.
  panel.killRewardUI = engine::Ref<KillRewardUI>(
      &KillRewardTemplate::Build(box, Placement::At({0.5f, 0}, {-20, 190}, {360, 36})));

  // Both buttons take exactly the same place, so only one may be active at a time; that choice is
  // the panel's, as both are left active here.
  panel.continueButton = engine::Ref<ui::Button>(
      &build::TextButton("TryAgain", box, Placement::At({0.5f, 0}, {0, 60}, {300, 90}), "Try again"));
  panel.collectButton = engine::Ref<ui::Button>(
      &build::TextButton("Collect", box, Placement::At({0.5f, 0}, {0, 60}, {300, 90}), "Collect"));
  content->SetActive(false);
  panel.gameObject().SetActive(true);
  return engine::Ref<DyingManager>(&panel);
}

}  // namespace

// Builds the canvas, its panels and the reveal, and puts the services in their slots. It does not
// undo any of this; MatchInterfaceService::Unregister is a separate step.
MatchPanels MatchPanels::Build(engine::GameObject* parent) {
  MatchPanels panels;
  auto& canvas = ui::CreateUiObject("Match Interface", parent).AddComponent<ui::Canvas>();
  // The sizes and offsets in the builders above are in units of this 540 by 960 layout, so
  // changing it rescales or shifts them all.
  canvas.referenceResolution = {540, 960};
  canvas.sortingOrder = kSortingOrder;
  canvas.gameObject().AddComponent<CanvasExpand>();
  panels.canvas = engine::Ref<ui::Canvas>(&canvas);
  auto& root = canvas.gameObject();
  panels.levelManager = BuildLevelManager(root);
  panels.leaderBoard = BuildLeaderBoard(root);
  panels.questHelper = BuildQuestHelper(root);
  panels.gameLog = BuildGameLog(root);
  panels.clientXP = BuildClientXP(root);
  // Fills two fields of the result: the second argument is set inside by reference.
  panels.phoneInput = BuildPhoneInput(root, panels.desktopControls);
  panels.dyingManager = BuildDeathScreen(root);
  // One layer above this canvas and directly under parent, so the reveal covers the death screen
  // and does not depend on this canvas being active.
  HubScreensService::BuildReveal(parent, kSortingOrder + 1);
  // Done after the panels are built, so the first request through a slot already finds them.
  MatchInterfaceService::Register();
  TopPlayersService::Set(std::make_shared<RefresherTopPlayers>());
  return panels;
}

}  // namespace Vellgard
