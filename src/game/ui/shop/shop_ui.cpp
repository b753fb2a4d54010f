/*
 * Runs the shop screen: it shows and scrolls the list, keeps the offers up to date and sends
 * purchases to the server. Offers live in the player's document; LoadNewOffers stores a reply
 * there, and LoadOfferUI redraws the entries and restarts the countdown that FixedUpdate runs,
 * which asks for new offers when it reaches zero. A purchase is first checked against the funds
 * held locally, then sent, and the price comes off the document only in the success reply. Replies
 * arrive later, so they look the player up again instead of keeping the pointer.
 */
#include "game/ui/shop/shop_ui.h"

#include <cmath>

#include "base/slog/log.h"
#include "engine/time.h"
#include "game/ads/ads_manager.h"
#include "game/client/analytics_manager.h"
#include "game/game_settings/challenge_settings.h"
#include "game/game_settings/treasure_settings.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/id_packet.h"
#include "game/network/root_master_server/root_request.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_menu_screens.h"
#include "game/services/i_tutorial_progress.h"
#include "game/services/i_ui_sounds.h"
#include "game/system/utc_clock.h"
#include "game/ui/challenges/active_challenge_ui.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/confirmation_pop_up.h"
#include "game/ui/exit_manager.h"
#include "game/ui/on_click.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/screen_requests.h"
#include "game/ui/shop/client_buy_entry.h"
#include "game/ui/shop/offer_buy_entry.h"
#include "game/ui/shop/player_funds_ui.h"
#include "tessel/networking/list_packet.h"

namespace Vellgard {

using Tessel::Networking::ResponseStatus;

namespace {

PlayerDbEntry* Player() { return ScreenRequests::Player(); }

// Creates the funds when the document has none, so the caller can write to the result at once.
FundsDbEntry& Funds(PlayerDbEntry& player) {
  if (!player.Funds) player.Funds.emplace();
  return *player.Funds;
}

void RefreshFundsDisplay() {
  if (const auto funds = PlayerFundsUI::Instance()) funds->RefreshFunds();
}

// The first offer's expiration stands for the whole list. An empty list counts as not current,
// which makes LoadOffers ask for one.
bool OffersCurrent(const PlayerDbEntry& player) {
  return !player.Offers.empty() && UtcClock::Now() < player.Offers.front().Expiration.ToUniversalTime();
}

}  // namespace

const Tessel::Utils::OrderedMap<PRODUCT_ID, std::int32_t>& ShopUI::PRODUCT_VALUES() {
  // Built on the first call and never freed, so the returned reference stays valid until the
  // program ends.
  static const auto* values = [] {
    auto* map = new Tessel::Utils::OrderedMap<PRODUCT_ID, std::int32_t>();
    map->Set(PRODUCT_ID::Unset, 0);
    map->Set(PRODUCT_ID::gems1, 100);
    map->Set(PRODUCT_ID::gems2, 500);
    map->Set(PRODUCT_ID::gems3, 1200);
    map->Set(PRODUCT_ID::gems4, 2500);
    map->Set(PRODUCT_ID::gems5, 6500);
    map->Set(PRODUCT_ID::gems6, 15000);
    return map;
  }();
  return *values;
}

void ShopUI::Start() {
  Vellgard::OnClick(secondaryCloseButton, this, &ShopUI::OnClickClose);
  Vellgard::OnClick(thirdCloseButton, this, &ShopUI::OnClickClose);
  Vellgard::OnClick(inventoryButton, this, &ShopUI::OnClickInventory);
}

void ShopUI::Show(bool b) {
  if (b && !initialized) {
    Log::Error("Initializing shop", LogCategory::UI);
    for (const auto& entry : entries) {
      if (ClientBuyEntry* e = entry.Get()) e->RefreshPrices();
    }
    // Only the first opening refreshes the prices and goes through LoadOffers; later ones redraw
    // what the document holds, in LoadOfferUI below.
    initialized = true;
    LoadOffers();
  }
  PanelSingleton::Show(b);
  CharacterScreen::Get().ShowCharacterPreview(!b);
  if (!b) return;
  LoadOfferUI();
  if (const auto analytics = AnalyticsManager::Instance()) analytics->LogOpenedShop();
  OnShopShown.Invoke();
}

void ShopUI::ShowAndScrollTo(engine::Vector2 target) {
  if (!IsVisible()) {
    ExitManager::CloseAll();
    Show(true);
  }
  scrollTargetPosition = target;
  // Taken from the fixed clock because FixedUpdate measures against it. A new target during a
  // scroll restarts the timing from wherever the list is.
  scrollStartTime = engine::Time::fixedTime();
  isScrolling = true;
}

void ShopUI::FixedUpdate() {
  if (isScrolling) {
    const float f = std::clamp((engine::Time::fixedTime() - scrollStartTime) / SCROLL_DURATION, 0.0f, 1.0f);
    if (ui::ScrollRect* scroll = scrollRect.Get()) {
      const engine::Vector2 current = scroll->normalizedPosition();
      // f is applied to the distance left, so the list runs ahead of a linear scroll: from 1
      // towards 0, f = 0.25 gives 0.75 and then f = 0.5 gives 0.375. At f = 1 it lands exactly on
      // the target.
      scroll->SetNormalizedPosition(current + (scrollTargetPosition - current) * f);
    }
    if (f >= 1) isScrolling = false;
  }
  if (!offerTimerON) return;
  offerTimer -= engine::Time::fixedDeltaTime();
  if (offerTimer <= 0) {
    Log::Error("Offers should be refreshed!!", LogCategory::UI);
    // Switched off before the request, so the steps until the reply do not each send another.
    // LoadOfferUI switches it on again when the reply holds offers that still have time left.
    offerTimerON = false;
    LoadNewOffers();
  } else {
    UpdateTimeLeftText();
  }
}

void ShopUI::UpdateTimeLeftText() {
  if (ui::Label* label = offerCountdownTxt.Get()) {
    label->SetText(ChallengeSettings::FormatTimeLimit(static_cast<std::int32_t>(std::trunc(offerTimer))));
  }
}

void ShopUI::LoadOffers() {
  const PlayerDbEntry* player = Player();
  if (player != nullptr && OffersCurrent(*player)) {
    LoadOfferUI();
  } else {
    LoadNewOffers();
  }
}

void ShopUI::LoadOfferUI() {
  for (const auto& entry : offerEntries) {
    if (OfferBuyEntry* e = entry.Get()) e->Refresh();
  }
  const PlayerDbEntry* player = Player();
  if (player == nullptr || player->Offers.empty()) {
    Log::Error("No offers found", LogCategory::UI);
    return;
  }
  offerTimer =
      static_cast<float>(ActiveChallengeUI::GetSecondDifferenceOfTimes(player->Offers.front().Expiration));
  // A list that is already out of date waits for the next show instead of asking again at
  // once, every frame.
  offerTimerON = offerTimer > 0;
  RefreshNotifications();
}

void ShopUI::RefreshNotifications() {
  const int stage = TutorialProgress::Get().Stage();
  // Outside the shop stage and the finished tutorial the badge is left as it is.
  if (stage != ITutorialProgress::DoneStage && stage != ITutorialProgress::ShopStage) return;
  const PlayerDbEntry* player = Player();
  const bool current = player != nullptr && !player->Offers.empty() &&
                       !(UtcClock::Now() > player->Offers.front().Expiration.ToUniversalTime());
  // The badge gets 1 and "!" when offers are missing or out of date, and 0 while they are current.
  if (NotifyIcon* badge = notifyIcon.Get()) badge->SetNumber(current ? 0 : 1, "!");
}

void ShopUI::OnClickInventory() {
  UiSounds::Get().PlayUIClick(false);
  MenuScreens::Get().ShowInventory();
  Show(false);
}

void ShopUI::LoadNewOffers() {
  engine::Ref<ShopUI> self(this);
  RootRequest(connection_)
      .Send<Tessel::Networking::ListPacket<OfferDbEntry>>(
          ServerProtocolCodes::ROOT_CLIENT_REQUESTS_OFFERS, {},
          [self](Tessel::Networking::ListPacket<OfferDbEntry>& list) {
            // The offers must be in the document before LoadOfferUI runs, since it reads them from
            // there. They are stored even if the shop is gone by then, which is what the null
            // check on self is for.
            PlayerDbEntry* player = Player();
            if (player != nullptr) player->Offers = std::move(list.Items);
            Log::Error(std::to_string(player != nullptr ? player->Offers.size() : 0) + " offers loaded",
                       LogCategory::NETWORK_DATA);
            if (ShopUI* shop = self.Get()) shop->LoadOfferUI();
            OnNewOffersLoaded.Invoke();
          },
          [](ResponseStatus, const std::string& text) {
            ScreenRequests::ShowFailure("Unable to load offers", text);
          });
}

void ShopUI::BuyTreasure(std::shared_ptr<const TreasureSettings> treasure) {
  PlayerDbEntry* player = Player();
  if (treasure == nullptr || player == nullptr) return;
  if (Funds(*player).Gems < treasure->cost) {
    if (const auto confirm = ConfirmationPopUp::Instance()) confirm->ShowInsufficientGems();
    return;
  }
  Log::Error("Buying treasure " + std::to_string(treasure->treasureID), LogCategory::UI);
  IDPacket id;
  id.ID = treasure->treasureID;
  engine::Ref<ShopUI> self(this);
  RootRequest(connection_)
      .Send<TreasureLootResultPacket>(
          ServerProtocolCodes::ROOT_CLIENT_BUYS_TREASURE, RootRequest::Packet(id),
          [treasure](TreasureLootResultPacket& loot) {
            Log::Error("Bought treasure.", LogCategory::UI);
            if (PlayerDbEntry* p = Player()) Funds(*p).Gems -= treasure->cost;
            RefreshFundsDisplay();
            // The loot reaches the account through this action, which the reveal is given to run;
            // without a reveal it runs at once. It holds the treasure's shared pointer and a copy
            // of the loot, so both outlast this reply.
            auto finish = [treasure, loot] {
              Log::Error("Finished", LogCategory::UI);
              if (const auto account = PlayerAccount::Instance())
                account->ProcessTreasureContent(loot, treasure.get());
            };
            if (const auto reveal = TreasureChestManager::Instance()) {
              reveal->OpenTreasureChest(treasure, loot, finish);
            } else {
              finish();
            }
          },
          [](ResponseStatus, const std::string& text) {
            ScreenRequests::ShowFailure("Unable to buy", text);
          });
}

void ShopUI::BuyGold(const GoldPackage& package, engine::Vector2 source) {
  PlayerDbEntry* player = Player();
  if (player == nullptr) return;
  if (Funds(*player).Gems < package.Price) {
    if (const auto confirm = ConfirmationPopUp::Instance()) confirm->ShowInsufficientGems();
    return;
  }
  Log::Error("Buying gold package " + std::to_string(static_cast<int>(package.ID)), LogCategory::UI);
  IDPacket id;
  id.ID = static_cast<std::int32_t>(package.ID);
  engine::Ref<ShopUI> self(this);
  RootRequest(connection_)
      .Send(
          ServerProtocolCodes::ROOT_CLIENT_BUYS_GOLD, RootRequest::Packet(id),
          [package, source] {
            Log::Error("Bought gold package.", LogCategory::UI);
            PlayerDbEntry* p = Player();
            if (p == nullptr) return;
            Funds(*p).Gems -= package.Price;
            // Adds to the coins held at that moment rather than setting a total, so a change made
            // during the animation is kept.
            auto credit = [coins = package.Coins] {
              if (PlayerDbEntry* now = Player()) Funds(*now).Coins += coins;
            };
            if (const auto funds = PlayerFundsUI::Instance()) {
              // The gems are paid at once, but the coins stay out of the document until the
              // count-up ends. With 300 coins and a package of 1000 the counter runs from 300 to
              // 1300 while the document still says 300.
              funds->RefreshFunds();
              const std::int32_t from = Funds(*p).Coins;
              funds->AnimateCoinsUpdate(from, from + package.Coins, source, credit);
            } else {
              credit();
            }
          },
          [](ResponseStatus, const std::string& text) {
            ScreenRequests::ShowFailure("Unable to buy", text);
          });
}

void ShopUI::BuyOffer(const OfferDbEntry& offer) {
  const PlayerDbEntry* player = Player();
  if (player == nullptr) return;
  const FundsDbEntry funds = player->Funds.value_or(FundsDbEntry{});
  const auto confirm = ConfirmationPopUp::Instance();
  engine::Ref<ShopUI> self(this);
  // The confirmation or the video can answer after this call has returned, so the action holds its
  // own copy of the offer instead of the caller's reference.
  auto buy = [self, held = std::make_shared<const OfferDbEntry>(offer)] {
    if (ShopUI* shop = self.Get()) shop->DoBuyOffer(*held);
  };
  // Gems are checked first, so a player short of both currencies sees only the gem message.
  if (funds.Gems < offer.GemCost) {
    if (confirm != nullptr) confirm->ShowInsufficientGems();
    return;
  }
  if (funds.Coins < offer.CoinCost) {
    if (confirm != nullptr) confirm->ShowInsufficientGold();
    return;
  }
  // Both prices must be tested first, or an offer costing both would be confirmed for gold alone.
  // After that, 500 gold and 0 gems takes the gold branch, 0 and 0 the rewarded video, and 0 and
  // 50 the gems.
  if (offer.CoinCost > 0 && offer.GemCost > 0) {
    // Both prices are paid, so both are asked for.
    if (confirm != nullptr) {
      confirm->SetNShow("Buy offer for " + std::to_string(offer.CoinCost) + " gold and " +
                            std::to_string(offer.GemCost) + " gems?",
                        buy);
    }
  } else if (offer.CoinCost > 0) {
    if (confirm != nullptr) confirm->ShowBuyForGold(offer.CoinCost, "offer", buy);
  } else if (offer.GemCost <= 0) {
    if (const auto ads = AdsManager::Instance()) ads->ShowRewarded(buy);
  } else if (confirm != nullptr) {
    confirm->ShowBuyForGems(offer.GemCost, "offer", buy);
  }
}

void ShopUI::DoBuyOffer(const OfferDbEntry& offer) {
  engine::Ref<ShopUI> self(this);
  RootRequest(connection_)
      .Send(
          ServerProtocolCodes::ROOT_CLIENT_BUYS_OFFER, RootRequest::Packet(offer),
          [self, offer] {
            Log::Error("Bought offer.", LogCategory::UI);
            PlayerDbEntry* p = Player();
            if (p == nullptr) return;
            Funds(*p).Gems -= offer.GemCost;
            Funds(*p).Coins -= offer.CoinCost;
            RefreshFundsDisplay();
            for (OfferDbEntry& held : p->Offers) {
              // The list in the document may have been replaced since the purchase was sent, so
              // the bought offer is found by type and expiration rather than kept as a pointer.
              // Without a match nothing is marked.
              if (held.OfferType == offer.OfferType && held.Expiration == offer.Expiration) held.Used = true;
            }
            // The single item is wrapped as chest loot, so it takes the same reveal and the same
            // ProcessTreasureContent as a bought chest, with a null treasure. An offer without an
            // item gives an empty loot.
            TreasureLootResultPacket loot;
            loot.Items.emplace();
            if (offer.Item) loot.Items->Items.push_back(*offer.Item);
            auto finish = [self, loot] {
              Log::Error("Finished", LogCategory::UI);
              if (const auto account = PlayerAccount::Instance())
                account->ProcessTreasureContent(loot, nullptr);
              if (ShopUI* shop = self.Get()) shop->LoadOfferUI();
            };
            if (const auto reveal = TreasureChestManager::Instance()) {
              reveal->OpenTreasureChest(nullptr, loot, finish);
            } else {
              finish();
            }
          },
          [](ResponseStatus, const std::string& text) {
            ScreenRequests::ShowFailure("Unable to buy offer", text);
          });
}

}  // namespace Vellgard
