/*
 * Assembles the shop screen, the chest detail popup and the funds bar from plain widgets and
 * returns a reference to the main component of each. Each builder keeps its root inactive while it
 * adds components and fills their references, then activates it, so start-up code such as
 * PlayerFundsUI::Start finds its buttons and labels. The shop's list is laid out by fixed
 * distances from its top. Gem and offer entries are also collected into the shop's own lists,
 * because ShopUI refreshes them later.
 */
#include "game/ui/shop/shop_templates.h"

#include <string>
#include <tuple>

#include "game/game_settings/easing_curves.h"
#include "game/ui/chests/card_parts.h"
#include "game/ui/inventory/inventory_templates.h"
#include "game/ui/panel_parts.h"
#include "game/ui/screen_parts.h"
#include "game/ui/shop/client_buy_entry.h"
#include "game/ui/shop/gold_buy_entry.h"
#include "game/ui/shop/offer_buy_entry.h"
#include "game/ui/shop/treasure_buy_entry.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

constexpr ui::Color kGold = ui::Color::FromBytes(240, 200, 90);
constexpr ui::Color kTile = ui::Color::FromBytes(52, 56, 72);

// A section title at a height of the list (from its top).
void Section(engine::GameObject& list, float top, const std::string& title) {
  // Positions grow upwards from the top anchor, so the distance is negated: a top of 450 becomes y
  // = -450.
  auto& text = build::Text(title, list, Placement::At({0.5f, 1}, {0, -top}, {680, 60}), title, 40, kGold);
  text.bold = true;
}

// An entry's tile at a height of the list with its price row; returns the tile.
engine::GameObject& Tile(engine::GameObject& list, const std::string& name, ui::Vector2 at,
                         ui::Vector2 size) {
  // Only the background is made here. The caller adds the buy button, with PriceRow or, for gems,
  // on its own.
  auto& tile = build::Picture(name, list, Placement::At({0.5f, 1}, {at.x, -at.y}, size), "panel", kTile,
                              ui::Image::Type::Sliced);
  return tile.gameObject();
}

// Works for entry types that have button and priceTxt members. The button is 16 narrower than the
// tile, 8 on each side, so a 210 wide tile gets one of 194.
template <class Entry>
Entry& PriceRow(engine::GameObject& tile, Entry& entry, const std::string& currency, ui::Vector2 size) {
  auto& button =
      build::TextButton("Buy", tile, Placement::At({0.5f, 0}, {0, 8}, {size.x - 16, 72}), "", "button", 30);
  auto* caption = button.GetComponentInChildren<ui::Label>(true);
  // The caption starts at 40% of the button's width, which leaves the left part to the currency
  // icon.
  caption->rectTransform().anchorMin = {0.4f, 0};
  auto& icon =
      build::Picture("Currency", button.gameObject(), Placement::At({0, 0.5f}, {10, 0}, {44, 44}), currency);
  icon.raycastTarget = false;
  entry.button = engine::Ref<ui::Button>(&button);
  entry.priceTxt = engine::Ref<ui::Label>(caption);
  return entry;
}

// Three tiles side by side, centred on the list: a step of 225 puts them at x = -225, 0 and 225,
// and at 210 wide they leave gaps of 15.
void GoldEntries(engine::GameObject& list, float top) {
  constexpr ui::Vector2 size{210, 280};
  constexpr GOLD_PACKAGE_ID ids[] = {GOLD_PACKAGE_ID::Gold1, GOLD_PACKAGE_ID::Gold2, GOLD_PACKAGE_ID::Gold3};
  for (int i = 0; i < 3; ++i) {
    auto& tile = Tile(list, "Gold" + std::to_string(i + 1), {(i - 1) * 225.0f, top}, size);
    // Inactive until the package and the references are set, so the entry does not start up half
    // filled.
    tile.SetActive(false);
    auto& entry = tile.AddComponent<GoldBuyEntry>();
    entry.goldPackage = ids[i];
    build::Picture("Coins", tile, Placement::At({0.5f, 1}, {0, -20}, {90 + 20.0f * i, 90 + 20.0f * i}),
                   "icon_coin")
        .raycastTarget = false;
    auto& name = build::Text("Name", tile, Placement::At({0.5f, 0}, {0, 104}, {200, 44}), "", 32, kGold);
    name.bold = true;
    entry.nameTxt = engine::Ref<ui::Label>(&name);
    PriceRow(tile, entry, "icon_gem", size);
    tile.SetActive(true);
  }
}

// Six tiles in two rows of three. i % 3 gives the column and the whole division i / 3 the row, so
// i = 4 lands in the middle column at top + 295, which is the tile's 280 plus a gap of 15.
void GemEntries(engine::GameObject& list, float top, std::vector<engine::Ref<ClientBuyEntry>>& entries) {
  constexpr ui::Vector2 size{210, 280};
  for (int i = 0; i < 6; ++i) {
    auto& tile = Tile(list, "Gems" + std::to_string(i + 1),
                      {(i % 3 - 1) * 225.0f, top + static_cast<float>(i / 3) * 295.0f}, size);
    auto& entry = tile.AddComponent<ClientBuyEntry>();
    // Relies on PRODUCT_ID numbering the gem packs from 1 upwards in the order of the tiles.
    entry.productID = static_cast<PRODUCT_ID>(i + 1);
    build::Picture("Gem", tile, Placement::At({0.5f, 1}, {0, -20}, {90 + 8.0f * i, 90 + 8.0f * i}),
                   "icon_gem")
        .raycastTarget = false;
    auto& name = build::Text("Name", tile, Placement::At({0.5f, 0}, {0, 104}, {200, 44}), "", 32,
                             ui::Color::FromBytes(140, 220, 255));
    name.bold = true;
    // PriceRow does not fit here: the price is real money, so there is no currency icon and the
    // caption goes to realMoneyPrice.
    auto& button =
        build::TextButton("Buy", tile, Placement::At({0.5f, 0}, {0, 8}, {194, 72}), "", "button", 28);
    entry.button = engine::Ref<ui::Button>(&button);
    entry.realMoneyPrice = engine::Ref<ui::Label>(button.GetComponentInChildren<ui::Label>(true));
    entry.productName = engine::Ref<ui::Label>(&name);
    entries.emplace_back(&entry);
  }
}

// Four tiles have no middle one, so the offset is i - 1.5: x = -262.5, -87.5, 87.5 and 262.5. At
// 165 wide with a step of 175 the gaps are 10.
void OfferEntries(engine::GameObject& list, float top, std::vector<engine::Ref<OfferBuyEntry>>& entries) {
  constexpr ui::Vector2 size{165, 300};
  constexpr OFFER_TYPE types[] = {OFFER_TYPE::RewardedAd, OFFER_TYPE::CommonCards, OFFER_TYPE::RareCards,
                                  OFFER_TYPE::LegendaryCards};
  for (int i = 0; i < 4; ++i) {
    auto& tile = Tile(list, "Offer" + std::to_string(i + 1), {(i - 1.5f) * 175.0f, top}, size);
    tile.SetActive(false);
    auto& entry = tile.AddComponent<OfferBuyEntry>();
    entry.offerType = types[i];
    auto& cardRoot = build::Rect("Card", tile, Placement::At({0.5f, 1}, {0, -44}, {124, 166}));
    auto& card = cardRoot.AddComponent<ItemCard>();
    CardParts::Face(card, cardRoot);
    auto& count = build::Text("HowMany", tile, Placement::At({1, 1}, {-8, -6}, {80, 38}), "", 28, kGold,
                              ui::TextAnchor::MiddleRight);
    count.bold = true;
    // With the pivot in the text's own top right corner, that corner sits 8 in and 6 down from the
    // tile's, and the text box stays inside the tile.
    count.rectTransform().pivot = {1, 1};
    auto& attention = build::Text("Watch", tile, Placement::At({0, 1}, {10, -6}, {90, 38}), "Watch!", 22,
                                  kGold, ui::TextAnchor::MiddleLeft);
    attention.rectTransform().pivot = {0, 1};
    entry.card = engine::Ref<ItemCard>(&card);
    entry.howManyGO = engine::Ref<engine::GameObject>(&count.gameObject());
    entry.nameTxt = engine::Ref<ui::Label>(&count);
    entry.attention = engine::Ref<engine::GameObject>(&attention.gameObject());
    PriceRow(tile, entry, "icon_gem", size);
    // Takes the last image under the button, which is the currency icon because PriceRow adds it
    // last. Another image added to the button after it would be picked instead.
    entry.currencyIcon =
        engine::Ref<ui::Image>(entry.button->template GetComponentsInChildren<ui::Image>(true).back());
    entries.emplace_back(&entry);
    tile.SetActive(true);
  }
}

// Shared by the shop's tiles and the chest popup. With withPrice false, the entry's button and
// priceTxt are not filled in here, since the popup has a buy button of its own.
void TreasureEntry(TreasureBuyEntry& entry, engine::GameObject& tile, ui::Vector2 size, bool withPrice) {
  auto& slot = build::Picture("Slot", tile, Placement::At({0.5f, 1}, {0, -64}, {150, 150}), "");
  slot.raycastTarget = false;
  auto& item = build::Rect("Item", tile, Placement::At({0.5f, 1}, {0, -74}, {130, 130}));
  auto& ribbon = build::Picture("Ribbon", tile, Placement::At({0.5f, 1}, {0, -14}, {size.x - 10, 44}), "");
  ribbon.raycastTarget = false;
  auto& name = build::Text("Name", tile, Placement::At({0.5f, 1}, {0, -14}, {size.x - 30, 44}), "", 22);
  name.wrap = false;
  name.bold = true;
  entry.slotImage = engine::Ref<ui::Image>(&slot);
  entry.ribbonImage = engine::Ref<ui::Image>(&ribbon);
  entry.itemT = engine::Ref<engine::Transform>(&item.transform());
  entry.nameTxt = engine::Ref<ui::Label>(&name);
  if (withPrice) PriceRow(tile, entry, "icon_gem", size);
}

void TreasureEntries(engine::GameObject& list, float top) {
  constexpr ui::Vector2 size{210, 300};
  for (int i = 0; i < 3; ++i) {
    auto& tile = Tile(list, "Treasure" + std::to_string(i + 1), {(i - 1) * 225.0f, top}, size);
    tile.SetActive(false);
    auto& entry = tile.AddComponent<TreasureBuyEntry>();
    TreasureEntry(entry, tile, size, true);
    // The IDs run from 1 to 3 and are set before the tile goes active.
    entry.treasureID = i + 1;
    tile.SetActive(true);
  }
}

}  // namespace

engine::Ref<ShopUI> ShopTemplates::BuildShop(engine::GameObject& canvas,
                                             std::shared_ptr<IRootConnection> connection) {
  auto& root = PanelParts::InactiveRoot("ShopUI", canvas);
  auto& shop = root.AddComponent<ShopUI>();
  shop.SetConnection(std::move(connection));
  auto& content = ScreenParts::Content(root);
  shop.closeButton = engine::Ref<ui::Button>(&ScreenParts::Header(content, "Shop"));
  auto& scroll = ScreenParts::List(content, kListHeight, 100, 120);
  auto& list = scroll.content->gameObject();
  // Laid out so that the section positions of the shop land on their sections.
  Section(list, 20, "Offers");
  auto& countdown = build::Text("Countdown", list, Placement::At({0.5f, 1}, {0, -80}, {600, 40}), "", 28,
                                PanelParts::kParchment);
  // Each section must end above the next title: offers 125 + 300 = 425 before 450, chests 520 +
  // 300 = 820 before 850, gems 920 + 295 + 280 = 1495 before 1525. The gold tiles end at 1595 +
  // 280 = 1875, inside the kListHeight of 1900. A taller tile or an extra row means moving all
  // that follows.
  OfferEntries(list, 125, shop.offerEntries);
  Section(list, 450, "Treasure chests");
  TreasureEntries(list, 520);
  Section(list, 850, "Gems");
  GemEntries(list, 920, shop.entries);
  Section(list, 1525, "Gold");
  GoldEntries(list, 1595);
  // Attached to content rather than to the list, so it stays in place while the list scrolls.
  auto& inventory = build::TextButton("Inventory", content, Placement::At({0.5f, 0}, {0, 60}, {360, 92}),
                                      "Equipment", "button_grey", 34);
  shop.offerCountdownTxt = engine::Ref<ui::Label>(&countdown);
  shop.inventoryButton = engine::Ref<ui::Button>(&inventory);
  shop.notifyIcon = engine::Ref<NotifyIcon>(&InventoryTemplates::Badge(content, {-130, -30}, 56));
  shop.scrollRect = engine::Ref<ui::ScrollRect>(&scroll);
  shop.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<ShopUI>(&shop);
}

engine::Ref<TreasureChestDetail> ShopTemplates::BuildChestDetail(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("TreasureChestDetail", canvas);
  auto& detail = root.AddComponent<TreasureChestDetail>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& box = PanelParts::ModalBox(content, {620, 820});
  auto& title = build::Text("Title", box, Placement::At({0.5f, 1}, {0, -60}, {520, 70}), "", 44, kGold);
  title.bold = true;
  auto& picture = build::Rect("Chest", box, Placement::At({0.5f, 1}, {0, -250}, {210, 300}));
  picture.SetActive(false);
  auto& entry = picture.AddComponent<TreasureBuyEntry>();
  TreasureEntry(entry, picture, {210, 300}, false);
  picture.SetActive(true);
  // Builds one reward line at height y, the lines being 70 apart. Only the label of the amount is
  // returned, because the popup keeps a reference to that and not to the icon or caption.
  auto row = [&](const std::string& name, float y, const std::string& icon, const std::string& caption) {
    build::Picture(name + "Icon", box, Placement::At({0.5f, 1}, {-200, y}, {56, 56}), icon).raycastTarget =
        false;
    build::Text(name + "Caption", box, Placement::At({0.5f, 1}, {-40, y}, {240, 50}), caption, 28,
                PanelParts::kParchment, ui::TextAnchor::MiddleLeft);
    return &build::Text(name, box, Placement::At({0.5f, 1}, {190, y}, {160, 50}), "", 32, ui::Color::White());
  };
  detail.coinReward = engine::Ref<ui::Label>(row("Coins", -440, "icon_coin", "Gold"));
  detail.commonCardReward = engine::Ref<ui::Label>(row("Common", -510, "rarity_slot_common", "Common cards"));
  detail.rareCardReward = engine::Ref<ui::Label>(row("Rare", -580, "rarity_slot_rare", "Rare cards"));
  detail.legendaryCardReward =
      engine::Ref<ui::Label>(row("Legendary", -650, "rarity_slot_legendary", "Legendary cards"));
  auto& buy = build::TextButton("Buy", box, Placement::At({0.5f, 0}, {0, 70}, {300, 92}), "", "button", 36);
  build::Picture("Gem", buy.gameObject(), Placement::At({0, 0.5f}, {50, 0}, {48, 48}), "icon_gem")
      .raycastTarget = false;
  detail.titleTxt = engine::Ref<ui::Label>(&title);
  detail.treasureEntry = engine::Ref<TreasureBuyEntry>(&entry);
  detail.buyButton = engine::Ref<ui::Button>(&buy);
  detail.buyButtonPriceText = engine::Ref<ui::Label>(buy.GetComponentInChildren<ui::Label>(true));
  detail.closeButton = engine::Ref<ui::Button>(&PanelParts::CloseCross(box));
  // The content goes off before the root goes on, so the popup starts out closed while its
  // component's object is active.
  content.SetActive(false);
  detail.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<TreasureChestDetail>(&detail);
}

engine::Ref<PlayerFundsUI> ShopTemplates::BuildFunds(engine::GameObject& canvas) {
  auto& root = build::Rect("PlayerFundsUI", canvas, Placement::Stretch());
  root.SetActive(false);
  auto& funds = root.AddComponent<PlayerFundsUI>();
  // Builds one counter and returns pointers to its box, amount label and button; the box is where
  // the flying coin or gem ends. At x = -140 and 140 the 250 wide boxes leave a gap of 30 between
  // them.
  auto counter = [&](const std::string& name, float x, const std::string& icon) {
    auto& box =
        build::Picture(name, root, Placement::At({0.5f, 1}, {x, -ScreenParts::kHeaderHeight - 50}, {250, 72}),
                       "panel", ui::Color{0, 0, 0, 0.55f}, ui::Image::Type::Sliced);
    box.raycastTarget = false;
    build::Picture("Icon", box.gameObject(), Placement::At({0, 0.5f}, {36, 0}, {56, 56}), icon)
        .raycastTarget = false;
    auto& text = build::Text("Amount", box.gameObject(), Placement::Stretch(), "0", 34, ui::Color::White());
    text.bold = true;
    auto& more = build::TextButton("More", box.gameObject(), Placement::At({1, 0.5f}, {-32, 0}, {60, 60}),
                                   "+", "button", 40);
    return std::tuple{&box.rectTransform(), &text, &more};
  };
  auto [coinsT, coinText, moreGold] = counter("Coins", -140, "icon_coin");
  auto [gemsT, gemText, moreGems] = counter("Gems", 140, "icon_gem");
  // Where the effect is placed does not matter: it is hidden until PlayerFundsUI::Begin shows it
  // and moves its centre to the start of the flight.
  auto effect = [&](const std::string& name, const std::string& icon) {
    auto& fly = build::Picture(name, root, Placement::At({0, 0}, {0, 0}, {72, 72}), icon);
    fly.raycastTarget = false;
    fly.gameObject().SetActive(false);
    return &fly.rectTransform();
  };
  funds.coinsT = engine::Ref<ui::RectTransform>(coinsT);
  funds.gemsT = engine::Ref<ui::RectTransform>(gemsT);
  funds.coinText = engine::Ref<ui::Label>(coinText);
  funds.gemText = engine::Ref<ui::Label>(gemText);
  funds.moreGoldButton = engine::Ref<ui::Button>(moreGold);
  funds.moreGemsButton = engine::Ref<ui::Button>(moreGems);
  funds.coinEffect = engine::Ref<ui::RectTransform>(effect("FlyingCoin", "icon_coin"));
  funds.gemEffect = engine::Ref<ui::RectTransform>(effect("FlyingGem", "icon_gem"));
  // These replace the linear defaults of PlayerFundsUI. Update clamps what they return to 0..1, so
  // an overshoot in a curve would not show.
  funds.easingCurve = EasingCurves::Get(EasingCurves::FUNDS_FLY_IN);
  funds.countUpCurve = EasingCurves::Get(EasingCurves::FUNDS_COUNT_UP);
  root.SetActive(true);
  return engine::Ref<PlayerFundsUI>(&funds);
}

}  // namespace Vellgard
