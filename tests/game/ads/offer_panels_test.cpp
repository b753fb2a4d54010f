/*
 * Plays the no-ads offer and the insufficient-funds panel in the full ads world, from what opens
 * them to what their store buttons do. Interstitials are really shown and reloaded through the
 * service, frame by frame, until the offer appears. The recorded shop and the analytics events
 * then show where a button press led.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_world.h"
#include "game/ads/insufficient_funds_manager.h"
#include "game/ads/no_ads_manager.h"
#include "game/ads/yorrin_ads.h"

namespace Vellgard {
namespace {

using test::AdsWorld;

TEST(NoAdsOffer, FourthShownInterstitialOpensItAndItsStoreButtonOpensTheGemPacks) {
  AdsWorld w;
  w.Begin();
  engine::Ref<NoAdsManager> offer = NoAdsManager::Instance();
  ASSERT_TRUE(offer);
  // Passing true skips the request count, so each round shows an ad. The shown events raise the
  // stored count to 1, 2 and 3, and the fourth sets it back to 0 and opens the offer.
  for (int shown = 1; shown <= 4; ++shown) {
    SCOPED_TRACE(shown);
    ASSERT_TRUE(w.service->IsInterstitialReady());
    EXPECT_FALSE(offer->IsVisible());
    w.ads->ShowInterstitialAd(true);
    w.Frame();
    // The shown ad is used up; the service gets the next one ready.
    w.mediation->TryLoadInterstitial();
    // Brings the answer to the load, without which the next round would find nothing ready.
    w.Frame();
  }
  EXPECT_TRUE(offer->IsVisible());
  EXPECT_EQ(w.settings.GetInt(AdsManager::consecutiveAdsKey), 0);
  EXPECT_EQ(w.ads->GetComponentInChildren<YorrinAds>(true), nullptr)
      << "real interstitials, no cross-promotion";
  EXPECT_EQ(w.AnalyticsNames(), std::vector<std::string>{"no_ads_offer_shown"});

  offer->storeButton->Press();
  EXPECT_FALSE(offer->IsVisible());
  EXPECT_EQ(w.shop->calls, std::vector<std::string>{"shop gems"});
  // Events add up over the test, so the first one is still in the list.
  EXPECT_EQ(w.AnalyticsNames(), (std::vector<std::string>{"no_ads_offer_shown", "no_ads_clicked_on_shop"}));
}

struct FundsCase {
  const char* name;
  bool shownBefore;  // the panel already shows a coins message
  REQUIREMENT req;
  bool visible;
  std::vector<std::string> active;  // content objects
  std::vector<std::string> errors;
};

class InsufficientFunds : public ::testing::TestWithParam<FundsCase> {};

TEST_P(InsufficientFunds, ShowsTheMissingCurrency) {
  const FundsCase& c = GetParam();
  AdsWorld w;
  w.Begin();
  engine::Ref<InsufficientFundsManager> panel = InsufficientFundsManager::Instance();
  ASSERT_TRUE(panel);
  if (c.shownBefore) panel->SetNShow(REQUIREMENT::Coins);
  // Throws away the lines from the start and from the first message, so the last check sees only
  // the call under test.
  w.TakeErrors();
  panel->SetNShow(c.req);
  EXPECT_EQ(panel->IsVisible(), c.visible);
  std::vector<std::string> active;
  // The fixed order of this list is also the order of the expected names.
  for (const auto& go : {panel->coinImageGO, panel->coinTextGO, panel->runeImageGO, panel->runeTextGO})
    if (go->activeSelf()) active.push_back(go->name());
  EXPECT_EQ(active, c.active);
  EXPECT_EQ(w.TakeErrors(), c.errors);
}

// Gems over a coins message must swap the content. An invalid requirement switches all content off
// and logs an error but leaves visibility alone: a hidden panel stays hidden, an open one stays
// open and empty.
INSTANTIATE_TEST_SUITE_P(
    Ads, InsufficientFunds,
    ::testing::Values(FundsCase{"Coins", false, REQUIREMENT::Coins, true, {"CoinImage", "CoinText"}, {}},
                      FundsCase{"Gems", true, REQUIREMENT::Gems, true, {"RuneImage", "RuneText"}, {}},
                      FundsCase{"Kills", false, REQUIREMENT::Kills, false, {}, {"Invalid requirement"}},
                      FundsCase{
                          "KillsOverCoins", true, REQUIREMENT::Kills, true, {}, {"Invalid requirement"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InsufficientFundsStore, OpensTheShopAndHides) {
  AdsWorld w;
  w.Begin();
  engine::Ref<InsufficientFundsManager> panel = InsufficientFundsManager::Instance();
  panel->SetNShow(REQUIREMENT::Gems);
  panel->storeButton->Press();
  EXPECT_FALSE(panel->IsVisible());
  // The shop opens at its usual place, not scrolled to the gems as from the no-ads offer.
  EXPECT_EQ(w.shop->calls, std::vector<std::string>{"shop"});
  EXPECT_EQ(w.AnalyticsNames(), std::vector<std::string>{"insufficient_funds_clicked_on_shop"});
}

}  // namespace
}  // namespace Vellgard
