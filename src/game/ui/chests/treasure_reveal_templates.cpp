/*
 * Assembles the reveal's object trees in code and wires their references into the components that
 * drive them. Build makes the panel and gives the manager three builder functions, BuildTable,
 * BuildChest and BuildNoChest, which it calls as a reveal needs them. The table in turn receives
 * BuildCard, and its summary BuildSummaryCard, so the cards themselves are made later. Several
 * roots stay inactive until their fields are filled, so they do not go active half wired.
 */
#include "game/ui/chests/treasure_reveal_templates.h"

#include <memory>

#include "engine/animation_assets.h"
#include "game/game_settings/content_library.h"
#include "game/ui/chests/card_parts.h"
#include "game/ui/chests/summary_cards.h"
#include "game/ui/chests/treasure_chest.h"
#include "game/ui/chests/treasure_chest_cards.h"
#include "game/ui/panel_parts.h"
#include "ui/layout_group.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

// BuildTable sets its columns 170 apart and its rows 250, so cards of this size leave gaps of 20
// and 40. A larger card needs new slot positions.
constexpr ui::Vector2 kCardSize{150, 210};
constexpr ui::Color kGold = ui::Color::FromBytes(240, 200, 90);

// The asset set is a function-local static, built for the first card and then shared, so
// ContentLibrary::Folder() is read once and a later change of folder has no effect here.
std::shared_ptr<const engine::AnimatorController> CardController() {
  static engine::AnimationAssets assets((ContentLibrary::Folder() / "animations").string());
  return assets.Controller(TreasureRevealTemplates::kCardController);
}

// The picture has zero alpha but is still the button's target graphic, which gives a full-size tap
// area that hides nothing behind it.
ui::Button& TapArea(engine::GameObject& parent) {
  auto& area = build::Picture("TapArea", parent, Placement::Stretch(), "", ui::Color{0, 0, 0, 0});
  auto& button = area.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = engine::Ref<ui::Graphic>(&area);
  return button;
}

// Builds the panel to the right of a card. Its centre is 190 from the card's: half the card is 75
// and the panel starts at 190 - 110 = 80, which leaves a gap of 5. The coin and item bodies both
// stretch over the same background, and RewardEntry gets a reference to each.
RewardEntry& BuildReward(engine::GameObject& card) {
  auto& holder = build::Rect("Reward", card, Placement::Centre({190, 0}, {220, 250}));
  auto& reward = holder.AddComponent<RewardEntry>();
  auto& background = build::Picture("Background", holder, Placement::Stretch(), "panel",
                                    ui::Color{0.12f, 0.13f, 0.18f, 0.95f}, ui::Image::Type::Sliced);
  background.raycastTarget = false;
  auto& bg = background.gameObject();
  auto& name = build::Text("Name", bg, Placement::At({0.5f, 1}, {0, -30}, {210, 40}), "", 22);
  name.bold = true;
  auto& title = build::Text("ProgressTitle", bg, Placement::At({0.5f, 1}, {0, -75}, {210, 36}), "", 18,
                            PanelParts::kParchment);
  auto& coins = build::Rect("Coins", bg, Placement::Stretch());
  build::Picture("Coin", coins, Placement::Centre({0, -10}, {64, 64}), "icon_coin").raycastTarget = false;
  auto& coinText =
      build::Text("CoinText", coins, Placement::At({0.5f, 0}, {0, 40}, {210, 44}), "", 30, kGold);
  auto& items = build::Rect("Items", bg, Placement::Stretch());
  auto& level = build::Text("Level", items, Placement::Centre({0, -5}, {210, 40}), "", 24);
  auto& itemText = build::Text("ItemText", items, Placement::At({0.5f, 0}, {0, 72}, {210, 36}), "", 24);
  auto& bar = CardParts::Bar("Bar", items, Placement::At({0.5f, 0}, {0, 36}, {190, 22}),
                             ui::Color::FromBytes(90, 170, 240));
  reward.rewardBackground = engine::Ref<engine::GameObject>(&bg);
  reward.nameText = engine::Ref<ui::Label>(&name);
  reward.progressTitle = engine::Ref<ui::Label>(&title);
  reward.coinProgress = engine::Ref<engine::GameObject>(&coins);
  reward.coinProgressText = engine::Ref<ui::Label>(&coinText);
  reward.unitEquipProgress = engine::Ref<engine::GameObject>(&items);
  reward.unitEquipProgressText = engine::Ref<ui::Label>(&itemText);
  reward.unitEquipProgressBar = engine::Ref<ui::Slider>(&bar);
  reward.unitEquipLevelText = engine::Ref<ui::Label>(&level);
  // The background goes inactive while the holder with the RewardEntry stays active, so the entry
  // can switch its own panel on.
  bg.SetActive(false);
  return reward;
}

// Builds a card centred on its slot. The root goes active as the last step, so the card and its
// animator start with the controller and the references in place.
TreasureChestCard& BuildCard(engine::Transform& slot) {
  auto& root = build::Rect("Card", slot.gameObject(), Placement::Centre({0, 0}, kCardSize));
  root.SetActive(false);
  auto& card = root.AddComponent<TreasureChestCard>();
  auto& face = build::Rect("Face", root, Placement::Stretch());
  auto& front = build::Rect("Content", face, Placement::Stretch());
  CardParts::Face(card, front);
  auto& amount = build::Text("Amount", front, Placement::At({1, 1}, {-10, -44}, {100, 34}), "", 26, kGold,
                             ui::TextAnchor::MiddleRight);
  amount.bold = true;
  card.amountText = engine::Ref<ui::Label>(&amount);
  card.coinSprite = "icon_coin";
  // The card starts face down: the front is off, and the back picture serves as the button's
  // graphic.
  front.SetActive(false);
  auto& back = build::Picture("Back", face, Placement::Stretch(), "card_back");
  auto& button = root.AddComponent<ui::Button>();
  button.targetGraphic = engine::Ref<ui::Graphic>(&back);
  card.button = engine::Ref<ui::Button>(&button);
  card.backImage = engine::Ref<ui::Image>(&back);
  card.content = engine::Ref<engine::GameObject>(&front);
  card.reward = engine::Ref<RewardEntry>(&BuildReward(root));
  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetController(CardController());
  card.animator = engine::Ref<engine::Animator>(&animator);
  root.SetActive(true);
  return card;
}

// The size is 0.8 of a table card, 120 by 168 against 150 by 210. It equals the grid's cell size
// in BuildSummary, and the two should change together.
SummaryCard& BuildSummaryCard(engine::Transform& panel) {
  auto& root = build::Rect("SummaryCard", panel.gameObject(), Placement::Centre({0, 0}, {120, 168}));
  auto& card = root.AddComponent<SummaryCard>();
  CardParts::Face(card, root);
  auto& amount = build::Text("Amount", root, Placement::At({1, 1}, {-8, -36}, {90, 28}), "", 22, kGold,
                             ui::TextAnchor::MiddleRight);
  amount.bold = true;
  card.amountText = engine::Ref<ui::Label>(&amount);
  card.coinSprite = "icon_coin";
  return card;
}

SummaryCards& BuildSummary(engine::GameObject& table) {
  auto& holder = build::Rect("Summary", table, Placement::Stretch());
  auto& summary = holder.AddComponent<SummaryCards>();
  // The SummaryCards component sits on the holder and everything visible under this child, so the
  // summary can be hidden while its component stays active.
  auto& content = build::Rect("Content", holder, Placement::Stretch());
  build::Picture("Dim", content, Placement::Stretch(), "", ui::Color::FromBytes(14, 12, 20, 235));
  auto& title = build::Text("Title", content, Placement::At({0.5f, 1}, {0, -170}, {640, 70}), "Your rewards",
                            46, kGold);
  title.bold = true;
  // The panel has room for five columns, 5 x 120 + 4 x 12 = 648 of 680, and four rows, 4 x 168 + 3
  // x 16 = 720 exactly, so twenty cards fit at these sizes.
  auto& panel = build::Rect("Cards", content, Placement::Centre({0, 60}, {680, 720}));
  auto& grid = panel.AddComponent<ui::GridLayoutGroup>();
  grid.cellSize = {120, 168};
  grid.spacing = {12, 16};
  grid.childAlignment = ui::TextAnchor::MiddleCenter;
  auto& next = build::TextButton("Continue", content, Placement::At({0.5f, 0}, {0, 150}, {320, 96}),
                                 "Continue", "button", 36);
  summary.content = engine::Ref<engine::GameObject>(&content);
  summary.cardPanel = engine::Ref<engine::Transform>(&panel.transform());
  summary.gridLayoutGroup = engine::Ref<ui::GridLayoutGroup>(&grid);
  summary.continueButton = engine::Ref<ui::Button>(&next);
  summary.cardTemplate = BuildSummaryCard;
  return summary;
}

engine::Ref<TreasureChestCards> BuildTable(engine::Transform& area) {
  auto& root = build::Rect("Cards", area.gameObject(), Placement::Stretch());
  root.SetActive(false);
  auto& table = root.AddComponent<TreasureChestCards>();
  auto& content = build::Rect("CardContent", root, Placement::Stretch());
  // Four columns of three rows; the first slot is the holder of the others.
  constexpr float kColumns[] = {-255, -85, 85, 255};
  constexpr float kRows[] = {120, -130, -380};
  auto& first = build::Rect("Slots", content, Placement::Centre({kColumns[0], kRows[0]}, {0, 0}));
  // Slots count along a row first, and their positions are relative to the first slot, their
  // parent. Slot 6 is in column 2 and row 1, so x = 85 + 255 = 340 and y = -130 - 120 = -250,
  // which puts it at 85, -130 in the content. kSlots must not exceed 12, or i / 4 runs past the
  // end of kRows.
  for (int i = 1; i < TreasureRevealTemplates::kSlots; ++i) {
    const float x = kColumns[i % 4] - kColumns[0];
    const float y = kRows[i / 4] - kRows[0];
    build::Rect("Slot" + std::to_string(i), first, Placement::Centre({x, y}, {0, 0}));
  }
  auto& rewards = build::Rect("Rewards", root, Placement::Stretch());
  table.rewards = engine::Ref<TreasureChestCardRewards>(&rewards.AddComponent<TreasureChestCardRewards>());
  table.cardContent = engine::Ref<engine::GameObject>(&content);
  table.slotTransform = engine::Ref<engine::Transform>(&first.transform());
  table.cardTemplate = BuildCard;
  // Built last under the root, so the summary and its dimming picture lie over the cards and
  // rewards.
  table.summary = engine::Ref<SummaryCards>(&BuildSummary(root));
  root.SetActive(true);
  return engine::Ref<TreasureChestCards>(&table);
}

// The picture name is used as given for the closed chest and with "_open" added for the open one,
// so a chest template needs both pictures. They share one place and size, so a swap between them
// does not make the chest jump.
engine::GameObject& BuildChest(const std::string& picture, engine::Transform& area) {
  auto& root = build::Rect("Chest", area.gameObject(), Placement::Stretch());
  root.SetActive(false);
  auto& chest = root.AddComponent<TreasureChest>();
  chest.continueButton = engine::Ref<ui::Button>(&TapArea(root));
  auto& glow = build::Picture("Explosion", root, Placement::Centre({0, 380}, {380, 380}), "effect_fire",
                              ui::Color{1, 0.8f, 0.4f, 0.8f});
  glow.raycastTarget = false;
  auto& closed = build::Picture("Closed", root, Placement::Centre({0, 370}, {280, 280}), picture);
  closed.raycastTarget = false;
  auto& open = build::Picture("Open", root, Placement::Centre({0, 370}, {280, 280}), picture + "_open");
  open.raycastTarget = false;
  chest.explosionGO = engine::Ref<engine::GameObject>(&glow.gameObject());
  chest.closedChestGO = engine::Ref<engine::GameObject>(&closed.gameObject());
  chest.openChestGO = engine::Ref<engine::GameObject>(&open.gameObject());
  root.SetActive(true);
  return root;
}

engine::GameObject& BuildNoChest(engine::Transform& area) {
  auto& root = build::Rect("NoChest", area.gameObject(), Placement::Stretch());
  // The manager is looked up at each tap, so the button holds no pointer to it.
  TapArea(root).onClick.AddPermanent([] {
    if (const auto manager = TreasureChestManager::Instance()) manager->OnClickCollect();
  });
  return root;
}

}  // namespace

engine::Ref<TreasureChestManager> TreasureRevealTemplates::Build(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("TreasureChestManager", canvas);
  auto& manager = root.AddComponent<TreasureChestManager>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  build::Picture("Background", content, Placement::Stretch(), "", ui::Color::FromBytes(22, 18, 30));
  auto& chestArea = build::Rect("ChestArea", content, Placement::Stretch());
  auto& cardArea = build::Rect("CardArea", content, Placement::Stretch());
  auto& hint = build::Text("TapHint", content, Placement::At({0.5f, 0}, {0, 90}, {640, 70}), "", 38, kGold);
  hint.bold = true;
  manager.chestArea = engine::Ref<engine::Transform>(&chestArea.transform());
  manager.cardArea = engine::Ref<engine::Transform>(&cardArea.transform());
  manager.tapToContinueGO = engine::Ref<engine::GameObject>(&hint.gameObject());
  manager.tapText = engine::Ref<ui::Label>(&hint);
  manager.cardsTemplate = BuildTable;
  manager.chestTemplate = BuildChest;
  manager.noChestTemplate = BuildNoChest;
  // Switched off before the root goes active, so activating the panel does not show it.
  content.SetActive(false);
  manager.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<TreasureChestManager>(&manager);
}

}  // namespace Vellgard
