/*
 * Builds the equipment screen, the item detail and the equip choice as object trees under one
 * canvas and returns references to their components. Each panel follows the same steps: an
 * inactive root with the component, a Content child with the visible parts, references to those
 * parts stored in the component's fields, then Content off, ResetToDefaults and the root on.
 * BuildCard makes the item card, used for the grid and once inside the detail, and Badge makes the
 * count dot of the shop and slot buttons.
 */
#include "game/ui/inventory/inventory_templates.h"

#include <string>

#include "game/player/player_render_template.h"
#include "game/ui/menu_parts.h"
#include "game/ui/panel_parts.h"
#include "ui/layout_group.h"
#include "ui/rect_mask.h"
#include "ui/scroll_rect.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

constexpr ui::Color kParchment = PanelParts::kParchment;
constexpr ui::Color kGold = MenuParts::kGold;
using Parts = MenuParts;
constexpr ui::Color kScreen = ui::Color::FromBytes(24, 29, 40);

// The component is dereferenced unchecked, so the object must carry a RectTransform.
ui::RectTransform& RectOf(engine::GameObject& object) { return *object.GetComponent<ui::RectTransform>(); }

// A sliced panel picture to draw boxes with.
ui::Image& Box(const std::string& name, engine::GameObject& parent, const Placement& at,
               ui::Color color = ui::Color::White()) {
  auto& box = build::Picture(name, parent, at, "panel", color, ui::Image::Type::Sliced);
  // Boxes are decoration and don't take taps, so they can't block a control they overlap.
  box.raycastTarget = false;
  return box;
}

struct SlotButton {
  ITEM_TYPE slot;
  const char* icon;
};

// The array order is the order of the buttons from left to right. The off hand has no button of
// its own; InventoryItemUI marks items of the main weapon slot as equipped for either hand.
constexpr SlotButton kSlots[] = {
    {ITEM_TYPE::MAIN_WEAPON, "icon_main_weapon_1"},
    {ITEM_TYPE::HELMET, "icon_helmet_2"},
    {ITEM_TYPE::TORSO, "icon_torso_2"},
    {ITEM_TYPE::SHOULDERS, "icon_shoulders_2"},
    {ITEM_TYPE::AMULET, "icon_amulet_1"},
    {ITEM_TYPE::HAIR, "icon_hair_1"},
    {ITEM_TYPE::BEARD, "icon_beard_2"},
};

struct WeaponTab {
  WEAPON_TYPE kind;
  const char* caption;
};

// None stands for all weapons. InventorySubcategoryUI moves its marker to the tab of this kind
// when the weapons are opened, so the entry has to stay in the table.
constexpr WeaponTab kTabs[] = {{WEAPON_TYPE::None, "All"},      {WEAPON_TYPE::Sword, "Sword"},
                               {WEAPON_TYPE::Axe, "Axe"},       {WEAPON_TYPE::Knife, "Knife"},
                               {WEAPON_TYPE::Shield, "Shield"}, {WEAPON_TYPE::Spear, "Spear"},
                               {WEAPON_TYPE::Ranged, "Ranged"}};

// Adds the layers from back to front: track, fill, progress text and level dot. The texts here are
// placeholders until ItemUpgradeBar::Set fills them.
ItemUpgradeBar& UpgradeBar(engine::GameObject& parent, const Placement& at) {
  auto& root = build::Rect("UpgradeBar", parent, at);
  auto& bar = root.AddComponent<ItemUpgradeBar>();
  Box("Track", root, Placement::Stretch(), ui::Color::FromBytes(40, 44, 56));
  auto& fill =
      build::Picture("Fill", root, Placement::Stretch(3), "white", ui::Color::FromBytes(90, 200, 90));
  // A Filled image can draw just a part of itself, which lets the bar show progress without
  // resizing the picture.
  fill.type = ui::Image::Type::Filled;
  fill.raycastTarget = false;
  bar.targetImage = Parts::RefTo(fill);
  auto& progress = Parts::Caption("Progress", root, Placement::Stretch(), "", 17, ui::Color::White());
  progress.bold = true;
  bar.progressText = Parts::RefTo(progress);
  auto& levelDot = build::Picture("Level", root, Placement::At({0, 0.5f}, {-4, 0}, {34, 34}), "white", kGold);
  levelDot.raycastTarget = false;
  auto& level = Parts::Caption("Text", levelDot.gameObject(), Placement::Stretch(), "1", 20,
                               ui::Color::FromBytes(40, 30, 10));
  level.bold = true;
  bar.levelText = Parts::RefTo(level);
  return bar;
}

}  // namespace

// Measures are laid out for a card of 160 by 214, the same as the grid's cell size; change both
// together, along with the holder in the item detail.
InventoryItemUI& InventoryTemplates::BuildCard(engine::GameObject& parent) {
  auto& root = build::Rect("Item", parent, Placement::At({0, 1}, {0, 0}, {160, 214}));
  // The card stays inactive when this function returns, so its parts are wired before it can run.
  // Whoever asks for a card has to turn it on.
  root.SetActive(false);
  auto& card = root.AddComponent<InventoryItemUI>();
  // The negative inset lets the glow reach 4 units past the card, and as the first child it lies
  // behind the rest, so a gold rim shows. Two neighbours' rims take 8 of the grid's 12 units of
  // spacing and don't touch.
  auto& glow =
      build::Picture("Highlight", root, Placement::Stretch(-4), "panel", kGold, ui::Image::Type::Sliced);
  glow.raycastTarget = false;
  card.highlightGO = Parts::RefTo(glow.gameObject());
  auto& frame =
      build::Picture("Slot", root, Placement::At({0.5f, 1}, {0, 0}, {156, 156}), "rarity_slot_common");
  // With the pivot on the top edge, like the anchor, the offset is measured from edge to edge: 0
  // puts the frame flush with the card's top.
  frame.rectTransform().pivot = {0.5f, 1};
  // The button sits on the frame, not on the card's root, so the frame's picture is what takes the
  // tap. The pictures laid over it have raycastTarget off for that reason.
  auto& button = frame.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = engine::Ref<ui::Graphic>(&frame);
  card.button = Parts::RefTo(button);
  card.slotImage = Parts::RefTo(frame);
  auto& picture = build::Picture("Picture", frame.gameObject(), Placement::Centre({0, 4}, {116, 116}), "");
  picture.raycastTarget = false;
  // Item pictures of other proportions are fitted into the 116 unit square without being
  // stretched.
  picture.preserveAspect = true;
  card.itemImage = Parts::RefTo(picture);
  auto& ribbon =
      build::Picture("Ribbon", root, Placement::At({0.5f, 1}, {0, -150}, {164, 34}), "rarity_ribbon_common");
  // Hanging from 150 below the card's top, the ribbon covers the last 6 units of the 156 high
  // frame and ends at 184. The upgrade bar starts at 186, since it is 24 high and stands 4 above
  // the bottom of 214.
  ribbon.rectTransform().pivot = {0.5f, 1};
  ribbon.raycastTarget = false;
  card.ribbonImage = Parts::RefTo(ribbon);
  auto& title = Parts::Caption("Title", ribbon.gameObject(), Placement::Stretch(2), "", 17,
                               ui::Color::FromBytes(24, 20, 16));
  title.bold = true;
  // The ribbon has room for one line, so a long name must not wrap.
  title.wrap = false;
  card.title = Parts::RefTo(title);
  card.upgradeBar = Parts::RefTo(UpgradeBar(root, Placement::At({0.5f, 0}, {8, 4}, {132, 24})));
  // With this pivot the 132 wide bar spans 22 to 154 of the card's 160. The shift of 8 to the
  // right leaves space for the level dot on the bar's left end.
  card.upgradeBar->GetComponent<ui::RectTransform>()->pivot = {0.5f, 0};
  auto& equipped = build::Picture("Equipped", root, Placement::At({1, 1}, {-6, -6}, {44, 44}), "white",
                                  ui::Color::FromBytes(60, 170, 70));
  equipped.rectTransform().pivot = {1, 1};
  equipped.raycastTarget = false;
  Parts::Caption("Check", equipped.gameObject(), Placement::Stretch(), "E", 28, ui::Color::White()).bold =
      true;
  card.equippedGO = Parts::RefTo(equipped.gameObject());
  // A child of the frame and added after the picture, so it darkens the picture but not the ribbon
  // or the bar. InventoryItemUI::SetAvailable switches it.
  auto& locked = build::Picture("Locked", frame.gameObject(), Placement::Stretch(10), "white",
                                ui::Color{0, 0, 0, 0.45f});
  locked.raycastTarget = false;
  Parts::Caption("Mark", locked.gameObject(), Placement::Stretch(), "?", 64, ui::Color{1, 1, 1, 0.8f}).bold =
      true;
  card.lockedGO = Parts::RefTo(locked.gameObject());
  return card;
}

// The preview may be an empty reference; the screen is then built without hand transforms.
InventoryTemplates InventoryTemplates::Build(engine::GameObject& canvas,
                                             const engine::Ref<CharacterPreview>& preview) {
  InventoryTemplates built;

  // The equipment screen.
  auto& root = PanelParts::InactiveRoot("InventoryUI", canvas);
  auto& inventory = root.AddComponent<InventoryUI>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  build::Picture("Backdrop", content, Placement::Stretch(), "", kScreen);
  auto& header =
      Box("Header", content, Placement::At({0.5f, 1}, {0, -8}, {704, 96}), ui::Color::FromBytes(70, 60, 48));
  header.rectTransform().pivot = {0.5f, 1};
  Parts::Caption("Title", header.gameObject(), Placement::Stretch(), "Equipment", 40, kParchment).bold = true;
  inventory.closeButton = Parts::RefTo(PanelParts::CloseCross(header.gameObject()));
  auto& back = Parts::Button("Back", header.gameObject(), Placement::At({0, 0.5f}, {14, 0}, {80, 72}), "<",
                             40, "button_grey");
  back.GetComponent<ui::RectTransform>()->pivot = {0, 0.5f};
  inventory.secondaryCloseButton = Parts::RefTo(back);

  // The preview stands on the left of the upper half; the totals on the right.
  inventory.characterPreview = preview;
  inventory.characterPreviewPlace = {-140, 300};
  // The hands of the body's animated rig, as a player's.
  if (CharacterPreview* p = preview.Get(); p != nullptr && p->animator) {
    engine::Transform& rig = p->animator->transform();
    inventory.weaponSimulationTransform =
        engine::Ref<engine::Transform>(rig.Find(PlayerRenderTemplate::kMainWeaponPath));
    inventory.offhandWeaponSimulationTransform =
        engine::Ref<engine::Transform>(rig.Find(PlayerRenderTemplate::kOffWeaponPath));
  }
  auto& statsBox =
      Box("Totals", content, Placement::Centre({180, 330}, {320, 300}), ui::Color::FromBytes(52, 46, 40));
  auto& stats = statsBox.gameObject().AddComponent<PlayerStatUI>();
  const char* names[] = {"Health", "Speed", "Damage", "Off-hand"};
  // Entry i receives the value label of the row named names[i], so both arrays must keep the same
  // order and the loop's count of 4.
  engine::Ref<ui::Label>* values[] = {&stats.hpText, &stats.speedText, &stats.dmgMainText, &stats.dmgOffText};
  for (int i = 0; i < 4; ++i) {
    // Rows stand 66 apart at y 105, 39, -27 and -93. Being 56 high, they reach from 133 down to
    // -121, inside the box's 150 either way.
    const float y = 105 - i * 66.0f;
    Parts::Caption(std::string("Name") + names[i], statsBox.gameObject(),
                   Placement::Centre({-50, y}, {180, 56}), names[i], 28, kParchment,
                   ui::TextAnchor::MiddleLeft);
    auto& value = Parts::Caption(std::string("Value") + names[i], statsBox.gameObject(),
                                 Placement::Centre({95, y}, {110, 56}), "0", 32, ui::Color::White(),
                                 ui::TextAnchor::MiddleRight);
    value.bold = true;
    *values[i] = Parts::RefTo(value);
  }
  built.stats = Parts::RefTo(stats);
  inventory.playerStatUI = built.stats;
  inventory.shopButton =
      Parts::RefTo(Parts::Button("Shop", content, Placement::Centre({180, 130}, {320, 84}), "Shop", 32));
  auto& badge = Badge(inventory.shopButton->gameObject(), {-4, -4});
  inventory.notifyIcon = Parts::RefTo(badge);

  // The slot buttons.
  const float slotStep = 96;
  for (std::size_t i = 0; i < std::size(kSlots); ++i) {
    // Centres the row around x 0: with seven slots the factor runs from -3 to 3, so the buttons
    // stand at -288 to 288. A slot added to kSlots shifts the others by itself, but the row grows
    // by 96.
    const float x = (static_cast<float>(i) - (std::size(kSlots) - 1) / 2.0f) * slotStep;
    auto& picture =
        build::Picture(std::string("Slot") + kSlots[i].icon, content, Placement::Centre({x, 20}, {88, 88}),
                       "button_grey", ui::Color::White(), ui::Image::Type::Sliced);
    auto& selected = build::Picture("Selected", picture.gameObject(), Placement::Stretch(-5), "panel", kGold,
                                    ui::Image::Type::Sliced);
    selected.raycastTarget = false;
    // Keeps the gold plate first among the button's children, so the icon and the badge lie over
    // it.
    selected.transform().SetAsFirstSibling();
    auto& icon = build::Picture("Icon", picture.gameObject(), Placement::Stretch(6), kSlots[i].icon);
    icon.raycastTarget = false;
    // The slot component, the button and the button's picture share one object; the slot gets
    // references to the parts that it switches or listens to.
    auto& slot = picture.gameObject().AddComponent<EquipmentSlotUI>();
    slot.slotID = kSlots[i].slot;
    auto& button = picture.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = engine::Ref<ui::Graphic>(&picture);
    slot.button = Parts::RefTo(button);
    slot.selectedGO = Parts::RefTo(selected.gameObject());
    slot.notifyIcon = Parts::RefTo(Badge(picture.gameObject(), {6, 6}));
    inventory.equipmentSlots.push_back(Parts::RefTo(slot));
  }

  // The heading and the weapon-kind tabs.
  auto& heading = build::Rect("Subcategory", content, Placement::Centre({0, -110}, {704, 150}));
  auto& subcategory = heading.AddComponent<InventorySubcategoryUI>();
  auto& title = Parts::Caption("Title", heading, Placement::At({0.5f, 1}, {0, -4}, {680, 46}), "", 34, kGold);
  title.bold = true;
  subcategory.title = Parts::RefTo(title);
  subcategory.subHeading = Parts::RefTo(Parts::Caption(
      "Description", heading, Placement::At({0.5f, 1}, {0, -64}, {680, 80}), "", 21, kParchment));
  // The tabs hang on the content, beside the heading, so hiding them for other slots leaves the
  // title and description alone.
  auto& strip = build::Rect("Tabs", content, Placement::Centre({0, -218}, {700, 60}));
  subcategory.tabline = Parts::RefTo(strip);
  const float tabStep = 99;
  for (std::size_t i = 0; i < std::size(kTabs); ++i) {
    // Seven tabs stand at -297 to 297. At 94 wide they leave gaps of 5 and take 688 of the strip's
    // 700.
    const float x = (static_cast<float>(i) - (std::size(kTabs) - 1) / 2.0f) * tabStep;
    auto& tabButton = Parts::Button(kTabs[i].caption, strip, Placement::Centre({x, 0}, {94, 56}),
                                    kTabs[i].caption, 21, "button_grey");
    auto& tab = tabButton.gameObject().AddComponent<WeaponTypeSlotUI>();
    tab.weaponType = kTabs[i].kind;
    tab.button = Parts::RefTo(tabButton);
    subcategory.weaponTypeSlots.push_back(Parts::RefTo(tab));
  }
  // Strip and marker are both centred on the content, so a tab's x can be copied straight to the
  // marker: -198 for Sword. The marker's top edge at -248 meets the strip's bottom edge, 30 below
  // -218.
  auto& marker = build::Picture("Focus", content, Placement::Centre({0, -252}, {80, 8}), "white", kGold);
  marker.raycastTarget = false;
  subcategory.focusTab = Parts::RefTo(marker.rectTransform());
  inventory.subcategoryUI = Parts::RefTo(subcategory);

  // The card grid.
  auto& viewport = build::Picture("Viewport", content, Placement::At({0.5f, 0}, {0, 12}, {704, 360}), "",
                                  ui::Color{0, 0, 0, 0.18f});
  viewport.rectTransform().pivot = {0.5f, 0};
  // Clips the cards to the 360 high window. The first row ends at 224 and the second starts at
  // 236, so 124 units of the second row show before scrolling.
  viewport.gameObject().AddComponent<ui::RectMask>();
  auto& items =
      build::Rect("Items", viewport.gameObject(), Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  // The grid's parent is stretched over the viewport's width and hung from its top edge, so the
  // list starts at the first row and grows downwards.
  auto& grid = items.AddComponent<ui::GridLayoutGroup>();
  grid.cellSize = {160, 214};
  grid.spacing = {12, 12};
  grid.padding = {10, 10, 10, 10};
  grid.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  // Four columns take 4 * 160 for cells, 3 * 12 for spacing and 2 * 10 for padding, 696 of the
  // viewport's 704. A fifth would not fit.
  grid.constraintCount = 4;
  auto& scroll = viewport.gameObject().AddComponent<ui::ScrollRect>();
  scroll.content = Parts::RefTo(RectOf(items));
  scroll.horizontal = false;
  inventory.scrollRect = Parts::RefTo(scroll);
  inventory.itemsTransform = Parts::RefTo(RectOf(items));
  // Each call builds a fresh, inactive card under the given parent. The lambda captures nothing,
  // so it stays valid after Build returns.
  inventory.itemTemplate = [](engine::GameObject& parent) -> InventoryItemUI& { return BuildCard(parent); };
  // The component sits on the root and the visible parts below Content. Turning Content off and
  // then the root on makes the component active while the screen stays closed, and only after its
  // references are set.
  content.SetActive(false);
  inventory.ResetToDefaults();
  root.SetActive(true);
  built.inventory = Parts::RefTo(inventory);

  // The item detail.
  auto& detailRoot = PanelParts::InactiveRoot("ItemDetail", canvas);
  auto& detail = detailRoot.AddComponent<ItemDetail>();
  auto& detailContent = build::Rect("Content", detailRoot, Placement::Stretch());
  auto& box = PanelParts::ModalBox(detailContent, {680, 1060});
  detail.closeButton = Parts::RefTo(PanelParts::CloseCross(box));
  auto& detailTitle = Parts::Caption("Title", box, Placement::At({0.5f, 1}, {0, -40}, {560, 56}), "", 38);
  detailTitle.bold = true;
  detail.titleTxt = Parts::RefTo(detailTitle);
  detail.typeTxt =
      Parts::RefTo(Parts::Caption("Type", box, Placement::At({0.5f, 1}, {0, -92}, {560, 40}), "", 26));
  detail.descriptionTxt = Parts::RefTo(Parts::Caption(
      "Description", box, Placement::At({0.5f, 1}, {0, -160}, {600, 100}), "", 22, kParchment));
  auto& cardHolder = build::Rect("Card", box, Placement::At({0, 1}, {70, -272}, {160, 214}));
  auto& card = BuildCard(cardHolder);
  // BuildCard returns the card inactive. Nothing else here turns it on, and it would be missing
  // from the detail.
  card.gameObject().SetActive(true);
  // BuildCard pins the card to a corner at a fixed size. Anchors at both corners with no extra
  // size or offset make it fill its holder instead, so the holder alone decides where it stands.
  RectOf(card.gameObject()).anchorMin = {0, 0};
  RectOf(card.gameObject()).anchorMax = {1, 1};
  RectOf(card.gameObject()).sizeDelta = {0, 0};
  RectOf(card.gameObject()).anchoredPosition = {0, 0};
  detail.inventoryItem = Parts::RefTo(card);
  const char* statNames[] = {"Health", "Speed", "Damage"};
  // Same order as statNames: the loop gives line i the name and the entry of the same index.
  engine::Ref<StatDetailEntry>* statLines[] = {&detail.hpStat, &detail.speedStat, &detail.dmgStat};
  for (int i = 0; i < 3; ++i) {
    // The lines start 300, 356 and 412 below the box's top, and their height of 50 leaves 6
    // between them.
    auto& line = build::Rect(std::string("Stat") + statNames[i], box,
                             Placement::At({0, 1}, {260, -300 - i * 56.0f}, {380, 50}));
    Parts::Caption("Name", line, Placement::At({0, 0.5f}, {0, 0}, {150, 50}), statNames[i], 26, kParchment,
                   ui::TextAnchor::MiddleLeft)
        .rectTransform()
        .pivot = {0, 0.5f};
    auto& entry = line.AddComponent<StatDetailEntry>();
    auto& value = Parts::Caption("Value", line, Placement::At({0, 0.5f}, {150, 0}, {220, 50}), "", 28,
                                 ui::Color::White(), ui::TextAnchor::MiddleLeft);
    // The pivot on the left edge makes the value start at x 150, just where the 150 wide name
    // label ends.
    value.rectTransform().pivot = {0, 0.5f};
    value.bold = true;
    entry.text = Parts::RefTo(value);
    *statLines[i] = Parts::RefTo(entry);
  }
  auto& attacks = build::Rect("Attacks", box, Placement::At({0.5f, 1}, {0, -530}, {600, 150}));
  auto& attacksUI = attacks.AddComponent<AttacksUI>();
  const char* groups[] = {"Attack", "Special"};
  // Group 0 fills the attack1 fields and group 1 the attack2 fields. They are centred at y 40 and
  // -32 and are 64 high, which leaves 8 between them.
  for (int g = 0; g < 2; ++g) {
    auto& group = build::Rect(groups[g], attacks, Placement::Centre({0, 40 - g * 72.0f}, {600, 64}));
    Box("Back", group, Placement::Stretch(), ui::Color::FromBytes(60, 52, 44));
    Parts::Caption("Name", group, Placement::At({0, 0.5f}, {80, 0}, {150, 60}), groups[g], 26);
    Parts::Caption("StaminaCaption", group, Placement::Centre({-20, 0}, {120, 60}), "Stamina", 22,
                   ui::Color::FromBytes(240, 220, 90));
    auto& stamina = Parts::Caption("Stamina", group, Placement::Centre({85, 0}, {110, 60}), "", 26,
                                   ui::Color::White(), ui::TextAnchor::MiddleLeft);
    Parts::Caption("DamageCaption", group, Placement::Centre({175, 0}, {70, 60}), "DMG", 22,
                   ui::Color::FromBytes(240, 110, 90));
    auto& damage = Parts::Caption("Damage", group, Placement::Centre({255, 0}, {100, 60}), "", 26,
                                  ui::Color::White(), ui::TextAnchor::MiddleLeft);
    (g == 0 ? attacksUI.attack1GO : attacksUI.attack2GO) = Parts::RefTo(group);
    (g == 0 ? attacksUI.attack1Stamina : attacksUI.attack2Stamina) = Parts::RefTo(stamina);
    (g == 0 ? attacksUI.attack1DMG : attacksUI.attack2DMG) = Parts::RefTo(damage);
  }
  detail.attacksUI = Parts::RefTo(attacksUI);
  auto& ability = build::Rect("Ability", box, Placement::At({0.5f, 1}, {0, -680}, {600, 110}));
  auto& abilityUI = ability.AddComponent<SpecialAbilityUI>();
  abilityUI.text = Parts::RefTo(Parts::Caption("Text", ability, Placement::Stretch(), "", 24));
  detail.specialAbilityUI = Parts::RefTo(abilityUI);
  auto& cost = build::Rect("Cost", box, Placement::At({0.5f, 0}, {0, 170}, {600, 56}));
  Parts::Caption("Caption", cost, Placement::Centre({-110, 0}, {300, 56}), "Upgrade cost", 28, kParchment,
                 ui::TextAnchor::MiddleRight);
  auto& coins = Parts::Caption("Coins", cost, Placement::Centre({130, 0}, {160, 56}), "0", 30, kGold,
                               ui::TextAnchor::MiddleLeft);
  coins.bold = true;
  // This is the amount between the upgrade cost caption and the coin picture, whatever the field's
  // name suggests.
  detail.runeNeededTxt = Parts::RefTo(coins);
  build::Picture("Coin", cost, Placement::Centre({250, 0}, {44, 44}), "icon_coin").raycastTarget = false;
  // Equip, Unequip and Upgrade each have a place of their own, 205 apart and 190 wide, so hiding
  // one doesn't move the others.
  detail.equipButton =
      Parts::RefTo(Parts::Button("Equip", box, Placement::At({0.5f, 0}, {-205, 70}, {190, 92}), "Equip", 30));
  detail.unequipButton = Parts::RefTo(Parts::Button(
      "Unequip", box, Placement::At({0.5f, 0}, {0, 70}, {190, 92}), "Unequip", 28, "button_grey"));
  detail.upgradeButton = Parts::RefTo(
      Parts::Button("Upgrade", box, Placement::At({0.5f, 0}, {205, 70}, {190, 92}), "Upgrade", 28));
  detailContent.SetActive(false);
  detail.ResetToDefaults();
  detailRoot.SetActive(true);
  built.itemDetail = Parts::RefTo(detail);

  // The equip choice.
  auto& choiceRoot = PanelParts::InactiveRoot("EquipPopUpMessage", canvas);
  auto& choice = choiceRoot.AddComponent<EquipPopUpMessage>();
  auto& choiceContent = build::Rect("Content", choiceRoot, Placement::Stretch());
  auto& choiceBox = PanelParts::ModalBox(choiceContent, {600, 380});
  choice.closeButton = Parts::RefTo(PanelParts::CloseCross(choiceBox));
  Parts::Caption("Question", choiceBox, Placement::At({0.5f, 1}, {0, -90}, {520, 80}), "Which hand holds it?",
                 34);
  // The two hands stand 135 to either side of the middle, which leaves 30 between buttons 240
  // wide. Their clicks are wired in EquipPopUpMessage::Start.
  choice.mainWeaponButton = Parts::RefTo(
      Parts::Button("Main", choiceBox, Placement::At({0.5f, 0}, {-135, 80}, {240, 100}), "Main hand", 30));
  choice.offWeaponButton = Parts::RefTo(
      Parts::Button("Off", choiceBox, Placement::At({0.5f, 0}, {135, 80}, {240, 100}), "Off hand", 30));
  choiceContent.SetActive(false);
  choice.ResetToDefaults();
  choiceRoot.SetActive(true);
  built.equipChoice = Parts::RefTo(choice);
  return built;
}

// The offset is taken from the parent's top right corner: {6, 6} on a slot button pushes the dot
// outwards, {-4, -4} on the shop button draws it in.
NotifyIcon& InventoryTemplates::Badge(engine::GameObject& parent, ui::Vector2 at, float size) {
  auto& dot = build::Picture("Badge", parent, Placement::At({1, 1}, at, {size, size}), "white",
                             ui::Color::FromBytes(210, 40, 36));
  // The dot overlaps a button, so taps on it must pass through to that button.
  dot.raycastTarget = false;
  auto& badge = dot.gameObject().AddComponent<NotifyIcon>();
  auto& text = Parts::Caption("Count", dot.gameObject(), Placement::Stretch(), "", 24, ui::Color::White());
  text.bold = true;
  badge.text = Parts::RefTo(text);
  // The whole dot is given for scaling, and the count, being its child, scales with it.
  badge.elementToScale = Parts::RefTo(dot.gameObject());
  return badge;
}

}  // namespace Vellgard
