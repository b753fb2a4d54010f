/*
 * Builds the object trees of the menu scene in code and points the screens' references at the
 * widgets just created. Build makes the hub, screens and preview canvases first, then the preview,
 * because the hub and the equipment screens both take a reference to it. The builders for the hub,
 * name popup, settings and controls help store their results in the MenuTemplates passed along.
 * Those four share one order: an inactive root, the component, its widgets and references,
 * ResetToDefaults, and activation last.
 */
#include "game/ui/menu_templates.h"

#include <string>

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/render_texture.h"
#include "game/player/player_render_template.h"
#include "game/ui/match/dying_manager.h"
#include "game/ui/match/kill_reward_template.h"
#include "game/ui/menu_parts.h"
#include "game/ui/panel_parts.h"
#include "game/ui/portrait_fit.h"
#include "game/ui/tutorial_element.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

constexpr ui::Color kParchment = PanelParts::kParchment;
constexpr ui::Color kGold = MenuParts::kGold;
using Parts = MenuParts;

// Makes a root canvas with the portrait fitting that the menu canvases share. The sorting order
// decides which canvas covers which, higher over lower.
engine::GameObject& Canvas(const std::string& name, int sortingOrder) {
  auto& canvas = ui::CreateUiObject(name);
  canvas.AddComponent<ui::Canvas>().sortingOrder = sortingOrder;
  canvas.AddComponent<PortraitFit>();
  return canvas;
}

// The body stands far from the world's origin, where no other camera looks.
constexpr engine::Vector3 kBodyPlace{-1000, -1000, 0};
// Serves both as the pixel size of the render texture and as the size of the rect that shows it.
// Changing one use without the other would scale the picture, or stretch it if the proportions
// differed.
constexpr ui::Vector2 kPictureSize{440, 440};

// Builds two separate trees: a rect under the canvas, and a world-space body with its own camera.
// What joins them is the render texture, drawn by the camera and shown by name in the picture. The
// body is no child of the canvas, so hiding the canvas does not hide it; the component therefore
// gets a reference to each.
CharacterPreview& BuildPreview(engine::GameObject& canvas) {
  auto& root = build::Rect("CharacterPreview", canvas, Placement::Stretch());
  auto& preview = root.AddComponent<CharacterPreview>();

  // The match's player body, seen by a camera of its own whose picture the interface shows.
  auto& body = engine::GameObject::Create("CharacterPreviewBody");
  body.transform().SetPosition(kBodyPlace);
  auto& player = PlayerRenderTemplate::Build(&body.transform(), 0);
  // The search includes inactive children, since the player is activated only further down.
  auto* manager = player.GetComponentInChildren<PlayerRenderManager>(true);
  // The preview keeps its outfit when it is shown again.
  manager->resetOnEnable = false;
  // The body alone: the name label, bars and status icons belong to a match.
  engine::Transform& render = manager->transform();
  // Starts at 1, so child 0 stays visible and its later siblings are hidden: with four children,
  // 1, 2 and 3 go dark. This relies on the template placing the body first.
  for (std::size_t i = 1; i < render.childCount(); ++i) render.GetChild(i).gameObject().SetActive(false);
  auto* animator = player.GetComponentInChildren<engine::Animator>(true);
  // Activation waits until resetOnEnable is cleared and the extra children are hidden, so the
  // first enabling already runs with these settings.
  player.SetActive(true);
  auto& eye = engine::GameObject::Create("Camera", &body.transform());
  // The offset is local to the body, which puts the camera at {-1000, -1000, -10} in the world.
  // Moving kBodyPlace takes the player and the camera along.
  eye.transform().SetLocalPosition({0, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(1.45f);
  // Zero alpha keeps the area around the body transparent, so the hub's glow shows through behind
  // it.
  camera.SetBackgroundColor({0, 0, 0, 0});
  const auto texture = engine::RenderTexture::Create("CharacterPreview", static_cast<int>(kPictureSize.x),
                                                     static_cast<int>(kPictureSize.y));
  camera.SetTargetTexture(texture);

  // The hub's glow and its PreviewButton are centred on the same {0, 120}; move the three
  // together, or the press area and the glow drift away from the body.
  auto& shown = build::Rect("Body", root, Placement::Centre({0, 120}, kPictureSize));
  auto& shadow = build::Picture("Shadow", shown, Placement::Centre({0, -100}, {220, 28}), "white",
                                ui::Color{0, 0, 0, 0.3f});
  // This canvas sorts above the hub, so the shadow and the picture must ignore raycasts, or they
  // would take the presses meant for the hub's PreviewButton.
  shadow.raycastTarget = false;
  auto& picture = build::Picture("Picture", shown, Placement::Stretch(), texture->textureName());
  picture.raycastTarget = false;
  preview.content = Parts::RefTo(shown);
  preview.body = Parts::RefTo(body);
  preview.renderManager = Parts::RefTo(*manager);
  preview.animator = Parts::RefTo(*animator);
  return preview;
}

// Stacks head, beard, hair and helmet in that order, so each later layer covers the earlier ones.
// The layers are 120 square in a frame that BuildHub makes 96 square: centred sideways, they reach
// 12 units past it on the left and right.
Avatar& BuildAvatar(engine::GameObject& parent, const Placement& at) {
  auto& frame = build::Picture("Avatar", parent, at, "white", ui::Color::FromBytes(58, 70, 92));
  frame.raycastTarget = false;
  auto& avatar = frame.gameObject().AddComponent<Avatar>();
  // Creates one layer and returns its reference. The layers ignore raycasts, so a press on the
  // face still reaches the player button that contains the avatar.
  auto layer = [&](const char* name) {
    auto& image = build::Picture(name, frame.gameObject(), Placement::Centre({0, -14}, {120, 120}), "");
    image.raycastTarget = false;
    return Parts::RefTo(image);
  };
  avatar.headImage = layer("Head");
  // The head alone gets a sprite here, the male default; the other layers start with an empty
  // sprite name.
  avatar.headImage->sprite = avatar.maleHeadSprite;
  avatar.beardImage = layer("Beard");
  avatar.hairImage = layer("Hair");
  avatar.helmetImage = layer("Helmet");
  return avatar;
}

struct Tile {
  SCENE_IDS scene;
  const char* name;
  const char* picture;
};

// Listed from left to right as shown on screen; built.tiles keeps this order too.
constexpr Tile kTiles[] = {{SCENE_IDS::Valhalla, "Valhalla", "icon_helmet_5"},
                           {SCENE_IDS::Jormungandr, "Jormungandr", "collectable_rune"},
                           {SCENE_IDS::Naglfar, "Naglfar", "icon_main_weapon_9"}};

// Fills the hub canvas. The preview must already be in built, because the character screen takes
// its reference here. Creation order is also drawing order among siblings: the backdrop comes
// first, and the tutorial arrow last so that nothing in the hub covers it. The tutorial part comes
// after the menu buttons because it points at them.
void BuildHub(engine::GameObject& hubCanvas, MenuTemplates& built) {
  auto& root = PanelParts::InactiveRoot("CharacterUI", hubCanvas);
  auto& character = root.AddComponent<CharacterUI>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  build::Picture("Backdrop", content, Placement::Stretch(), "", ui::Color::FromBytes(30, 38, 54));
  auto& glow = build::Picture("Glow", content, Placement::Centre({0, 120}, {600, 600}), "white",
                              ui::Color::FromBytes(60, 74, 100, 120));
  glow.raycastTarget = false;
  character.content = Parts::RefTo(content);
  character.characterPreview = built.preview;
  character.SetIsClosable(false);

  // The player's button across the top.
  auto& bar = build::Picture("TopBar", content, Placement::At({0.5f, 1}, {0, -10}, {704, 128}), "panel",
                             ui::Color::FromBytes(90, 76, 60), ui::Image::Type::Sliced);
  // With the pivot on the top edge, the offset of -10 places the bar from 10 to 138 units below
  // the top of the content.
  bar.rectTransform().pivot = {0.5f, 1};
  auto& playerRoot =
      build::Picture("PlayerButton", bar.gameObject(), Placement::At({0, 0.5f}, {12, 0}, {440, 112}),
                     "button_grey", ui::Color::White(), ui::Image::Type::Sliced);
  playerRoot.rectTransform().pivot = {0, 0.5f};
  auto& player = playerRoot.gameObject().AddComponent<PlayerButton>();
  // The button sits on the frame's own object, so the whole frame, avatar and captions included,
  // is one press area.
  auto& playerPress = playerRoot.gameObject().AddComponent<ui::Button>();
  playerPress.targetGraphic = engine::Ref<ui::Graphic>(&playerRoot);
  player.button = Parts::RefTo(playerPress);
  player.avatar =
      Parts::RefTo(BuildAvatar(playerRoot.gameObject(), Placement::At({0, 0.5f}, {8, 0}, {96, 96})));
  auto& name = Parts::Caption("Name", playerRoot.gameObject(), Placement::At({0, 1}, {118, -10}, {310, 48}),
                              "", 30, ui::Color::White(), ui::TextAnchor::MiddleLeft);
  // The name hangs from the top edge and the kills line stands on the bottom edge. In the 112-unit
  // frame the name covers 10 to 58 from the top and the kills 60 to 100, which leaves 2 units
  // between them.
  name.rectTransform().pivot = {0, 1};
  name.bold = true;
  // Without wrapping, a long name stays on one line instead of running down into the kills.
  name.wrap = false;
  player.nameText = Parts::RefTo(name);
  Parts::Caption("KillsCaption", playerRoot.gameObject(), Placement::At({0, 0}, {118, 12}, {90, 40}), "Kills",
                 24, kParchment, ui::TextAnchor::MiddleLeft)
      .rectTransform()
      .pivot = {0, 0};
  auto& kills = Parts::Caption("Kills", playerRoot.gameObject(), Placement::At({0, 0}, {200, 12}, {200, 40}),
                               "0", 26, kGold, ui::TextAnchor::MiddleLeft);
  kills.rectTransform().pivot = {0, 0};
  kills.bold = true;
  player.killText = Parts::RefTo(kills);
  built.playerButton = Parts::RefTo(player);

  auto& menuRoot = build::Rect("MainMenu", content, Placement::Stretch());
  auto& menu = menuRoot.AddComponent<MainMenu>();
  // Like the hub around it, the main menu opts out of being closed.
  menu.SetIsClosable(false);
  // The settings and help buttons belong to the menu component but hang in the top bar. Hiding
  // menuRoot alone would leave both visible.
  menu.settingsButton =
      Parts::RefTo(Parts::Button("Settings", bar.gameObject(), Placement::At({1, 0.5f}, {-62, 0}, {100, 100}),
                                 "\xE2\x9A\x99", 54, "button_grey"));
  menu.helpButton = Parts::RefTo(Parts::Button(
      "Help", bar.gameObject(), Placement::At({1, 0.5f}, {-172, 0}, {100, 100}), "?", 54, "button_grey"));

  // The map tiles under the bar and the funds bar that the screens canvas lays over the hub.
  for (std::size_t i = 0; i < std::size(kTiles); ++i) {
    // For i = 0, 1, 2 this gives x = -232, 0, 232; tiles 220 wide are left with gaps of 12. The
    // cast comes before the subtraction because 0 - 1 would wrap around in std::size_t. The 1
    // centres a row of three, so a fourth tile at 464 would need a new centre.
    const float x = (static_cast<float>(i) - 1) * 232;
    auto& frame = build::Picture(std::string("Map") + kTiles[i].name, content,
                                 Placement::At({0.5f, 1}, {x, -256}, {220, 84}), "button_grey",
                                 ui::Color::White(), ui::Image::Type::Sliced);
    auto& tile = frame.gameObject().AddComponent<MapSelector>();
    tile.sceneID = kTiles[i].scene;
    tile.frameImage = Parts::RefTo(frame);
    // The frame's sprite is what tells an active tile from an inactive one; the picture below is
    // given the same sprite for both states.
    tile.frameDefaultSprite = "button_grey";
    tile.frameActiveSprite = "button";
    auto& picture =
        build::Picture("Picture", frame.gameObject(), Placement::At({0, 0.5f}, {8, 0}, {48, 48}), "");
    picture.raycastTarget = false;
    tile.image = Parts::RefTo(picture);
    tile.imageDefaultSprite = kTiles[i].picture;
    tile.imageActiveSprite = kTiles[i].picture;
    // The picture was created with an empty sprite name, so it gets its default here and does not
    // depend on the tile's first update.
    picture.sprite = tile.imageDefaultSprite;
    auto& press = frame.gameObject().AddComponent<ui::Button>();
    press.targetGraphic = engine::Ref<ui::Graphic>(&frame);
    tile.button = Parts::RefTo(press);
    auto& label = Parts::Caption("Name", frame.gameObject(), Placement::At({0, 0.5f}, {60, 0}, {156, 60}),
                                 kTiles[i].name, 20, ui::Color::White(), ui::TextAnchor::MiddleLeft);
    label.rectTransform().pivot = {0, 0.5f};
    label.bold = true;
    built.tiles.push_back(Parts::RefTo(tile));
  }

  // The bar toward the next kill reward, under the preview.
  character.killRewardUI =
      Parts::RefTo(KillRewardTemplate::Build(content, Placement::At({0.5f, 0}, {-20, 515}, {360, 36})));

  // The invisible button over the preview.
  auto& over = build::Picture("PreviewButton", menuRoot, Placement::Centre({0, 120}, {340, 440}), "",
                              ui::Color{0, 0, 0, 0});
  // The graphic is fully transparent, yet it gives the button an area to press. At 340 wide it is
  // narrower than the 440 picture, so presses near the picture's side edges fall outside it.
  auto& overPress = over.gameObject().AddComponent<ui::Button>();
  overPress.targetGraphic = engine::Ref<ui::Graphic>(&over);
  menu.characterPreviewButton = Parts::RefTo(overPress);

  // Fight, and the row of screens under it, at thumb size.
  auto& fight = Parts::Button("Fight", menuRoot, Placement::At({0.5f, 0}, {0, 194}, {440, 132}), "FIGHT", 60);
  menu.fightButton = Parts::RefTo(fight);
  // The labels and the field pointers below run in parallel: entry i of one belongs to entry i of
  // the other. Reordering one array alone would wire a label to another screen's button.
  const char* row[] = {"Equipment", "Shop", "Challenges", "Ranking"};
  engine::Ref<ui::Button>* rowButtons[] = {&menu.equipmentButton, &menu.shopButton, &menu.challengesButton,
                                           &menu.rankingButton};
  for (int i = 0; i < 4; ++i) {
    // For i = 0 to 3 this gives x = -258, -86, 86, 258, a row centred on 0 with 8 units between
    // buttons 164 wide. Both the 1.5 and the loop bound assume four buttons.
    const float x = (static_cast<float>(i) - 1.5f) * 172;
    *rowButtons[i] =
        Parts::RefTo(Parts::Button(row[i], menuRoot, Placement::At({0.5f, 0}, {x, 56}, {164, 118}), row[i],
                                   25, i == 0 ? "button" : "button_grey"));
  }
  built.menu = Parts::RefTo(menu);

  // The tutorial's hint above the fight button, and its arrow over everything of the hub.
  auto& tutorialRoot = build::Rect("Tutorial", content, Placement::Stretch());
  auto& tutorial = tutorialRoot.AddComponent<TutorialManager>();
  auto& hint = build::Picture("Hint", tutorialRoot, Placement::At({0.5f, 0}, {0, 346}, {680, 130}), "panel",
                              ui::Color::White(), ui::Image::Type::Sliced);
  hint.raycastTarget = false;
  tutorial.hintText =
      Parts::RefTo(Parts::Caption("Text", hint.gameObject(), Placement::Stretch(16), "", 26, kParchment));
  // Only the panel starts hidden. The tutorial component sits on the parent, which stays active,
  // so it can still bring the hint up.
  hint.gameObject().SetActive(false);
  tutorial.hintPanel = Parts::RefTo(hint.gameObject());
  // Pointable adds a component and a child to the button it is given, and the row's references
  // must be filled by then. The name target is the player button in the top bar.
  tutorial.fightButton = MenuTemplates::Pointable(fight);
  tutorial.equipmentButton = MenuTemplates::Pointable(*menu.equipmentButton);
  tutorial.storeButton = MenuTemplates::Pointable(*menu.shopButton);
  tutorial.challengesButton = MenuTemplates::Pointable(*menu.challengesButton);
  tutorial.nameButton = MenuTemplates::Pointable(playerPress);
  built.tutorial = Parts::RefTo(tutorial);
  auto& arrowRoot = build::Rect("TutorialArrow", content, Placement::Stretch());
  // The component lives on the stretched parent, not on the glyph, so switching the glyph off
  // leaves the component running.
  auto& arrow = arrowRoot.AddComponent<TutorialArrow>();
  auto& glyph =
      Parts::Caption("Arrow", arrowRoot, Placement::At({0, 0}, {0, 0}, {80, 80}), "\xE2\x96\xB6", 64, kGold);
  glyph.bold = true;
  arrow.arrowT = Parts::RefTo(glyph.rectTransform());
  arrow.arrowGO = Parts::RefTo(glyph.gameObject());
  built.arrow = Parts::RefTo(arrow);

  // Defaults are applied after the references are filled and before the root becomes active.
  // Activating earlier could start the components on empty references.
  character.ResetToDefaults();
  root.SetActive(true);
  built.character = Parts::RefTo(character);
}

// The content ends hidden while the root ends active. The component therefore stays alive and
// reachable while nothing of the popup is seen; settings and controls help end in the same state.
void BuildNamePopup(engine::GameObject& canvas, MenuTemplates& built) {
  auto& root = PanelParts::InactiveRoot("NamePopupUI", canvas);
  auto& popup = root.AddComponent<NamePopupUI>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& box = PanelParts::ModalBox(content, {620, 440});
  popup.closeButton = Parts::RefTo(PanelParts::CloseCross(box));
  Parts::Caption("Title", box, Placement::At({0.5f, 1}, {0, -70}, {520, 60}), "Choose your name", 36).bold =
      true;
  auto& input = build::TextInput("Name", box, Placement::Centre({0, 10}, {500, 84}), "Your name", 32);
  // Typing stops at 20 characters, which bounds the length of an edited name.
  input.characterLimit = 20;
  popup.playerNameInput = Parts::RefTo(input);
  popup.saveButton =
      Parts::RefTo(Parts::Button("Save", box, Placement::At({0.5f, 0}, {0, 80}, {280, 100}), "Save", 34));
  content.SetActive(false);
  popup.ResetToDefaults();
  root.SetActive(true);
  built.namePopup = Parts::RefTo(popup);
}

// Builds a slider whose track carries the component and takes the touches. Fill and handle ignore
// raycasts, so a touch on either falls through to the track. The 56-unit handle stands out above
// and below the 26-unit track that the settings use.
ui::Slider& Slider(engine::GameObject& parent, const Placement& at) {
  auto& track = build::Picture("Slider", parent, at, "white", ui::Color::FromBytes(40, 44, 56));
  auto& slider = track.gameObject().AddComponent<ui::Slider>();
  slider.targetGraphic = engine::Ref<ui::Graphic>(&track);
  auto& fill = build::Picture("Fill", track.gameObject(),
                              Placement{{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, "white", kGold);
  fill.raycastTarget = false;
  slider.fillRect = Parts::RefTo(fill.rectTransform());
  auto& handle = build::Picture("Handle", track.gameObject(),
                                Placement{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56}}, "button");
  handle.raycastTarget = false;
  slider.handleRect = Parts::RefTo(handle.rectTransform());
  return slider;
}

// Offers three ways out, each stored in its own field: the cross, the Close button and a press
// beside the box.
void BuildSettings(engine::GameObject& canvas, MenuTemplates& built) {
  auto& root = PanelParts::InactiveRoot("SettingsUI", canvas);
  auto& settings = root.AddComponent<SettingsUI>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& dim = build::Picture("Outside", content, Placement::Stretch(), "", PanelParts::kDim);
  // The dimmed area spans the whole screen, but the box is created after it and lies on top, so
  // this button gets the presses that land outside the box.
  auto& outside = dim.gameObject().AddComponent<ui::Button>();
  outside.targetGraphic = engine::Ref<ui::Graphic>(&dim);
  settings.thirdCloseButton = Parts::RefTo(outside);
  auto& box = build::Picture("Box", content, Placement::Centre({0, 0}, {640, 860}), "panel",
                             ui::Color::White(), ui::Image::Type::Sliced);
  settings.closeButton = Parts::RefTo(PanelParts::CloseCross(box.gameObject()));
  Parts::Caption("Title", box.gameObject(), Placement::At({0.5f, 1}, {0, -60}, {520, 64}), "Settings", 42)
      .bold = true;
  // Describes one volume row. The pointers lead to fields of the settings component, so the loop
  // stores each new slider and label straight into the right one.
  struct Volume {
    const char* name;
    float y;
    engine::Ref<ui::Slider>* slider;
    engine::Ref<ui::Label>* text;
  };
  const Volume volumes[] = {{"Music", 230, &settings.musicSlider, &settings.currentMusicVolumeTxt},
                            {"Effects", 80, &settings.sfxSlider, &settings.currentSFXVolumeTxt}};
  // Here y is the middle of a row: Music at 230 puts its caption at 274 and its slider and value
  // at 216, while Effects at 80 gives 124 and 66.
  for (const Volume& v : volumes) {
    Parts::Caption(std::string(v.name) + "Caption", box.gameObject(),
                   Placement::Centre({-120, v.y + 44}, {320, 48}), v.name, 30, kParchment,
                   ui::TextAnchor::MiddleLeft);
    *v.slider = Parts::RefTo(Slider(box.gameObject(), Placement::Centre({-40, v.y - 14}, {440, 26})));
    auto& value = Parts::Caption(std::string(v.name) + "Value", box.gameObject(),
                                 Placement::Centre({245, v.y - 14}, {90, 56}), "", 34, kGold);
    value.bold = true;
    *v.text = Parts::RefTo(value);
  }
  auto& id = Parts::Caption("PlayerID", box.gameObject(), Placement::Centre({0, -80}, {580, 60}), "", 24,
                            kParchment);
  // Rich text is off so that the ID appears character for character, even if it holds something
  // that reads like markup.
  id.richText = false;
  settings.playerIDText = Parts::RefTo(id);
  settings.deleteButton =
      Parts::RefTo(Parts::Button("Delete", box.gameObject(), Placement::Centre({0, -200}, {380, 96}),
                                 "Delete account", 30, "button_grey"));
  // The reddish tint goes on the image of the button's own object and sets deletion apart from the
  // other buttons.
  settings.deleteButton->GetComponent<ui::Image>()->color = ui::Color::FromBytes(230, 130, 120);
  settings.secondaryCloseButton = Parts::RefTo(
      Parts::Button("Close", box.gameObject(), Placement::At({0.5f, 0}, {0, 80}, {300, 100}), "Close", 34));
  content.SetActive(false);
  settings.ResetToDefaults();
  root.SetActive(true);
  built.settings = Parts::RefTo(settings);
}

// Uses two separate panels with no dimming layer and no modal box, unlike the name popup and the
// settings. Adding a full-screen graphic here would cover the attack buttons.
void BuildCheatSheet(engine::GameObject& canvas, MenuTemplates& built) {
  auto& root = PanelParts::InactiveRoot("CheatSheet", canvas);
  auto& help = root.AddComponent<CheatSheet>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  // The middle stays open: the preview shows there, so the attack buttons can be tried.
  auto& top = build::Picture("Top", content, Placement::At({0.5f, 1}, {0, -10}, {704, 330}), "panel",
                             ui::Color::White(), ui::Image::Type::Sliced);
  top.rectTransform().pivot = {0.5f, 1};
  help.closeButton = Parts::RefTo(PanelParts::CloseCross(top.gameObject()));
  Parts::Caption("Title", top.gameObject(), Placement::At({0.5f, 1}, {0, -50}, {560, 60}), "How to play", 40)
      .bold = true;
  // The text box covers the top panel less a margin of 40, title area included. The two leading
  // line breaks push the first sentence below the title.
  Parts::Caption(
      "Text", top.gameObject(), Placement::Stretch(40),
      "\n\nMove with the stick on the left.\nAttack with the big button, use your second weapon or block "
      "with "
      "the small one.\nPick up runes, food and mead; the last Viking standing wins.",
      26);
  auto& bottom = build::Picture("Bottom", content, Placement::At({0.5f, 0}, {0, 20}, {704, 200}), "panel",
                                ui::Color::White(), ui::Image::Type::Sliced);
  // Standing on its bottom edge, the panel covers 20 to 220 units above the bottom of the content.
  bottom.rectTransform().pivot = {0.5f, 0};
  help.okButton = Parts::RefTo(
      Parts::Button("OK", bottom.gameObject(), Placement::Centre({-120, 0}, {260, 110}), "Got it!", 34));
  help.secondaryCloseButton = Parts::RefTo(Parts::Button(
      "Close", bottom.gameObject(), Placement::Centre({160, 0}, {220, 110}), "Close", 30, "button_grey"));
  content.SetActive(false);
  help.ResetToDefaults();
  root.SetActive(true);
  built.cheatSheet = Parts::RefTo(help);
}

}  // namespace

// Adds a new component and a new arrowSpot child on each call, so call it once per button. The
// button must already have its final width, since the spot is placed once from that value.
engine::Ref<TutorialElement> MenuTemplates::Pointable(ui::Button& button) {
  auto& go = button.gameObject();
  auto& element = go.AddComponent<TutorialElement>();
  const float width = go.GetComponent<ui::RectTransform>()->sizeDelta.x;
  // The offset runs from the button's centre: for the 440-wide fight button it is -220 - 44 =
  // -264, which is 44 units left of the edge. sizeDelta equals the width only while the left and
  // right anchors coincide, so a stretched button would give a wrong spot.
  auto& spot = build::Rect("arrowSpot", go, Placement::At({0.5f, 0.5f}, {-width / 2 - 44, 0}, {10, 10}));
  element.arrowSpot = Parts::RefTo(*spot.GetComponent<ui::RectTransform>());
  return Parts::RefTo(element);
}

MenuTemplates MenuTemplates::Build() {
  MenuTemplates built;
  auto& hubCanvas = Canvas("Menu Canvas", kHubSortingOrder);
  auto& screensCanvas = Canvas("Screens Canvas", kScreensSortingOrder);
  built.screensCanvas = engine::Ref<engine::GameObject>(&screensCanvas);
  auto& previewCanvas = Canvas("Preview Canvas", kPreviewSortingOrder);
  built.preview = Parts::RefTo(BuildPreview(previewCanvas));
  BuildHub(hubCanvas, built);
  built.equipment = InventoryTemplates::Build(screensCanvas, built.preview);
  BuildNamePopup(screensCanvas, built);
  BuildSettings(screensCanvas, built);
  BuildCheatSheet(screensCanvas, built);
  // Decided once, at build time. The notes come last on the screens canvas, so they lie over the
  // popups built before them.
  if (ReleaseNotes::ShouldShowReleaseNotes(DyingManager::DiedCount()))
    built.releaseNotes = Parts::RefTo(BuildReleaseNotes(screensCanvas));
  // The menu gets a factory, not a finished panel, so the instructions cost nothing until they are
  // asked for. The lambda captures nothing and so stays valid after built is returned.
  built.menu->valhallaInstructions = []() -> ValhallaInstructions& { return BuildValhallaInstructions(); };
  return built;
}

// Each call makes another canvas with another panel, visible at once. The component sits on the
// canvas object itself, so the canvas and its panel can be removed together through it. Its order
// of 40 lies above the preview's 20, which keeps the body from covering the text.
ValhallaInstructions& MenuTemplates::BuildValhallaInstructions() {
  auto& canvas = Canvas("Valhalla Instructions", kInstructionsSortingOrder);
  auto& instructions = canvas.AddComponent<ValhallaInstructions>();
  auto& box = PanelParts::ModalBox(canvas, {640, 760});
  Parts::Caption("Title", box, Placement::At({0.5f, 1}, {0, -70}, {560, 64}), "Welcome to Valhalla", 40)
      .bold = true;
  Parts::Caption(
      "Text", box, Placement::Centre({0, 40}, {560, 420}),
      "Every Viking on this island fights alone.\n\nCollect runes to grow stronger, eat and drink to "
      "heal, and "
      "strike before you are struck.\n\nFall, and you return here with what you earned.",
      28);
  instructions.acceptButton = Parts::RefTo(
      Parts::Button("Accept", box, Placement::At({0.5f, 0}, {0, 80}, {320, 110}), "To battle!", 36));
  return instructions;
}

// The root is not created inactive and its content is not hidden, so the panel shows as soon as it
// is built; call this only when the notes are due.
ReleaseNotes& MenuTemplates::BuildReleaseNotes(engine::GameObject& canvas) {
  auto& root = build::Rect("ReleaseNotes", canvas, Placement::Stretch());
  auto& notes = root.AddComponent<ReleaseNotes>();
  auto& box = PanelParts::ModalBox(root, {640, 620});
  Parts::Caption("Title", box, Placement::At({0.5f, 1}, {0, -70}, {560, 64}), "What's new", 40).bold = true;
  Parts::Caption("Text", box, Placement::Centre({0, 40}, {560, 300}),
                 "New helmets have arrived at the armoury.\n\nTry them on before your next fight.", 28);
  notes.button = Parts::RefTo(
      Parts::Button("Show", box, Placement::At({0.5f, 0}, {0, 80}, {360, 110}), "See the helmets", 34));
  return notes;
}

}  // namespace Vellgard
