/*
 * Checks the rules between a request for an ad and what the player gets to see: an interstitial, a
 * cross-promotion, a no-ads offer or nothing. The mediation is a fake that records calls, and the
 * two fallback hooks write into the same list, so one list shows the outcome of a request. The
 * tests report finished ads to the manager themselves.
 */
#include "game/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/ads/ad_mediation_manager.h"
#include "game/network/player_account.h"
#include "game/services/i_interstitial_ads.h"
#include "platform/stored_settings.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

struct Mediation final : platform::IAdsMediation {
  bool interstitialReady = true;
  bool rewardedAvailable = true;
  std::vector<std::string> calls;
  // The listener is dropped, so showing an ad here brings no event back and leaves the stored
  // counters alone.
  void SetListener(std::weak_ptr<platform::IAdsMediationListener>) override {}
  void ValidateIntegration() override {}
  void SetAdaptersDebug(bool) override {}
  void Init(const std::string&) override {}
  void OnApplicationPause(bool) override {}
  void SetConsent(bool) override {}
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override { calls.push_back("interstitial"); }
  void LoadInterstitial() override { calls.push_back("load interstitial"); }
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  void ShowRewardedVideo() override { calls.push_back("rewarded"); }
  void LoadRewardedVideo() override { calls.push_back("load rewarded"); }
};

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() : settings(dir / "settings.db") {
    manager.Setup(mediation);
    ads.Setup(
        engine::Ref<AdMediationManager>(&manager), &settings,
        [this] { mediation->calls.push_back("cross-promotion"); },
        [this] { mediation->calls.push_back("no-ads offer"); });
    auto player = std::make_shared<PlayerDbEntry>();
    account.SetPlayer(player);
  }
  // InterstitialAds is static and outlives the fixture, so it is cleared before the next test.
  ~AdsTest() override { InterstitialAds::Reset(); }
  // Empties the list as well, so a check sees only the calls since the one before.
  std::vector<std::string> Take() { return std::exchange(mediation->calls, {}); }

  // The order of these fields matters: settings opens a file inside dir, and world has to exist
  // before the objects below are created.
  support::TempDir dir;
  platform::StoredSettings settings;
  engine::Engine world;
  std::shared_ptr<Mediation> mediation = std::make_shared<Mediation>();
  AdMediationManager& manager = engine::GameObject::Create("mediation").AddComponent<AdMediationManager>();
  AdsManager& ads = engine::GameObject::Create("ads").AddComponent<AdsManager>();
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
};

TEST_F(AdsTest, RequestRules) {
  struct Step {
    bool immediately;
    bool ready;
    std::vector<std::string> shown;
  };
  // Requests 1 and 2 are only counted and the third shows. Request 6 is due as well, but nothing
  // is ready, so the cross-promotion steps in. Requests 7 and 9 skip the count and also restart
  // it, which is why it ends at 0 although request 8 was counted.
  const std::vector<Step> steps = {
      {false, true, {}},
      {false, true, {}},
      {false, true, {"interstitial"}},
      {false, true, {}},
      {false, true, {}},
      {false, false, {"cross-promotion"}},
      {true, true, {"interstitial"}},
      {false, true, {}},
      {true, false, {"cross-promotion"}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    mediation->interstitialReady = steps[i].ready;
    ads.ShowInterstitialAd(steps[i].immediately);
    EXPECT_EQ(Take(), steps[i].shown) << "request " << i + 1;
  }
  EXPECT_EQ(ads.triedToShowAdCount(), 0);
}

TEST_F(AdsTest, BuyerNeverSeesAdsAndIsNotCounted) {
  // One bought product is enough, whatever its name. It stops immediate requests too.
  account.AddBoughtProduct("whatever");
  for (bool now : {false, false, false, true}) ads.ShowInterstitialAd(now);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(ads.triedToShowAdCount(), 0);
}

TEST_F(AdsTest, EveryFourthShownInterstitialOffersNoAds) {
  const std::vector<std::pair<int, int>> storedToNext = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
  for (auto [stored, next] : storedToNext) {
    // Storing the count first makes the pairs independent of each other. Only a stored 3 wraps to
    // 0 and brings the offer.
    ads.SetConsecutiveAdsShownCount(stored);
    ads.OnInterstitialShown();
    EXPECT_EQ(settings.GetInt(AdsManager::consecutiveAdsKey), next);
    EXPECT_EQ(Take(), stored == 3 ? std::vector<std::string>{"no-ads offer"} : std::vector<std::string>{});
  }
}

TEST_F(AdsTest, OnlyTheLastRewardActionRunsOnce) {
  std::vector<int> granted;
  mediation->rewardedAvailable = false;
  ads.ShowRewarded([&] { granted.push_back(1); });
  EXPECT_EQ(Take(), std::vector<std::string>{"load rewarded"});
  mediation->rewardedAvailable = true;
  // Replaces the first action, which was still waiting because no video was there. Showing a video
  // also asks for the next one at once.
  ads.ShowRewarded([&] { granted.push_back(2); });
  EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded", "load rewarded"}));
  ads.OnRewardedFinished();
  // The action was cleared when it ran, so a repeated finish grants nothing.
  ads.OnRewardedFinished();
  EXPECT_EQ(granted, std::vector<int>{2});
}

}  // namespace
}  // namespace Vellgard
