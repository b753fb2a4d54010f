#include "game/ads/ads_mediation_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tessel/networking/b_timer.h"

namespace Vellgard {
namespace {

using Tessel::Networking::BTimer;

struct Case {
  const char* name;
  bool loadSucceeds;
  bool showSucceeds;
  bool rewardGranted;
  std::vector<std::string> interstitial;  // events after load, then show
  std::vector<std::string> rewarded;
};

class AdsMediationDesktopTest : public ::testing::TestWithParam<Case> {
 protected:
  AdsMediationDesktopTest() {
    BTimer::RunMainThreadActions();
    auto note = [this](std::string what) { return [this, what](auto&&...) { events.push_back(what); }; };
    ads->InterstitialReady.Add(note("ready"));
    ads->InterstitialLoadFailed.Add(note("load failed"));
    ads->InterstitialShown.Add(note("shown"));
    ads->InterstitialShowFailed.Add(note("show failed"));
    ads->InterstitialClosed.Add(note("closed"));
    ads->RewardedAvailabilityChanged.Add([this](bool available) {
      events.push_back(available ? "available" : "unavailable");
    });
    ads->RewardedOpened.Add(note("opened"));
    ads->RewardedShowFailed.Add(note("show failed"));
    ads->Rewarded.Add(note("rewarded"));
    ads->RewardedClosed.Add(note("closed"));
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::shared_ptr<AdsMediationDesktop> ads = std::make_shared<AdsMediationDesktop>();
  std::vector<std::string> events;
};

TEST_P(AdsMediationDesktopTest, AnswersOnTheNextPass) {
  const Case& c = GetParam();
  ads->SetLoadSucceeds(c.loadSucceeds);
  ads->SetShowSucceeds(c.showSucceeds);
  ads->SetRewardGranted(c.rewardGranted);

  ads->LoadInterstitial();
  ads->LoadRewardedVideo();
  EXPECT_TRUE(events.empty()) << "answers wait for the main thread";
  BTimer::RunMainThreadActions();
  EXPECT_EQ(ads->IsInterstitialReady(), c.loadSucceeds);
  EXPECT_EQ(ads->IsRewardedVideoAvailable(), c.loadSucceeds);
  std::vector<std::string> loaded = Take();

  ads->ShowInterstitial();
  BTimer::RunMainThreadActions();
  std::vector<std::string> interstitial = Take();
  loaded.erase(std::remove(loaded.begin(), loaded.end(), "available"), loaded.end());
  loaded.insert(loaded.end(), interstitial.begin(), interstitial.end());
  EXPECT_EQ(loaded, c.interstitial);
  EXPECT_FALSE(ads->IsInterstitialReady()) << "a shown or failed interstitial leaves none ready";

  ads->ShowRewardedVideo();
  BTimer::RunMainThreadActions();
  EXPECT_EQ(Take(), c.rewarded);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdsMediationDesktopTest,
    ::testing::Values(
        Case{"Rewarded", true, true, true, {"ready", "shown", "closed"},
             {"opened", "rewarded", "closed", "unavailable"}},
        Case{"SkippedReward", true, true, false, {"ready", "shown", "closed"},
             {"opened", "closed", "unavailable"}},
        Case{"NoFill", false, true, true, {"load failed", "show failed"}, {"show failed"}},
        Case{"ShowFails", true, false, true, {"ready", "show failed"}, {"show failed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdsMediationDesktop, AnswerAfterTheStandInIsGoneIsDropped) {
  BTimer::RunMainThreadActions();
  auto ads = std::make_shared<AdsMediationDesktop>();
  ads->LoadInterstitial();
  ads.reset();
  EXPECT_NO_FATAL_FAILURE(BTimer::RunMainThreadActions());
}

}  // namespace
}  // namespace Vellgard
