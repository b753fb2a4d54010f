#include "game/ads/ads_mediation_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tessel/networking/b_timer.h"

namespace Vellgard {
namespace {

using platform::AdError;
using platform::AdInfo;
using platform::AdPlacement;
using Tessel::Networking::BTimer;

// Writes each event down by a short name; failures with the error text.
struct Recorder final : platform::IAdsMediationListener {
  // Both kinds of ad write names such as "opened" and "closed", so a test has to empty the list
  // between an interstitial and a rewarded video to tell them apart.
  std::vector<std::string> events;
  void SdkInitializationCompletedEvent() override { events.push_back("started"); }
  void InterstitialOnAdReadyEvent(const AdInfo&) override { events.push_back("ready"); }
  void InterstitialOnAdLoadFailed(const AdError& e) override {
    events.push_back("load failed: " + e.description);
  }
  void InterstitialOnAdOpenedEvent(const AdInfo&) override { events.push_back("opened"); }
  void InterstitialOnAdShowSucceededEvent(const AdInfo&) override { events.push_back("shown"); }
  void InterstitialOnAdShowFailedEvent(const AdError&, const AdInfo&) override {
    events.push_back("show failed");
  }
  void InterstitialOnAdClosedEvent(const AdInfo&) override { events.push_back("closed"); }
  void RewardedVideoOnAdOpenedEvent(const AdInfo&) override { events.push_back("opened"); }
  void RewardedVideoOnAdClosedEvent(const AdInfo&) override { events.push_back("closed"); }
  void RewardedVideoOnAdAvailable(const AdInfo&) override { events.push_back("available"); }
  void RewardedVideoOnAdUnavailable() override { events.push_back("unavailable"); }
  void RewardedVideoOnAdShowFailedEvent(const AdError&, const AdInfo&) override {
    events.push_back("show failed");
  }
  void RewardedVideoOnAdRewardedEvent(const AdPlacement&, const AdInfo&) override {
    events.push_back("rewarded");
  }
};

struct Case {
  const char* name;
  bool loadSucceeds;
  bool showSucceeds;
  bool rewardGranted;
  // The rewarded load's "available" is left out of this list, although it arrives in the same
  // pass.
  std::vector<std::string> interstitial;  // events after load, then show
  std::vector<std::string> rewarded;
};

class AdsMediationDesktopTest : public ::testing::Test {
 protected:
  AdsMediationDesktopTest() {
    // The queue is shared by the whole program. Actions left over from an earlier test run here,
    // before the recorder listens.
    BTimer::RunMainThreadActions();
    ads->SetListener(recorder);
  }
  std::vector<std::string> Take() { return std::exchange(recorder->events, {}); }

  std::shared_ptr<AdsMediationDesktop> ads = std::make_shared<AdsMediationDesktop>();
  // SetListener takes a weak_ptr, so the fixture has to own the recorder for events to reach it.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

// Adds the parameter to the common fixture, so plain TEST_F tests can use the same setup without
// one.
class AdsMediationDesktopCases : public AdsMediationDesktopTest,
                                 public ::testing::WithParamInterface<Case> {};

TEST_P(AdsMediationDesktopCases, AnswersOnTheNextPass) {
  const Case& c = GetParam();
  ads->SetLoadSucceeds(c.loadSucceeds);
  ads->SetShowSucceeds(c.showSucceeds);
  ads->SetRewardGranted(c.rewardGranted);

  ads->LoadInterstitial();
  ads->LoadRewardedVideo();
  EXPECT_TRUE(recorder->events.empty()) << "answers wait for the main thread";
  BTimer::RunMainThreadActions();
  EXPECT_EQ(ads->IsInterstitialReady(), c.loadSucceeds);
  EXPECT_EQ(ads->IsRewardedVideoAvailable(), c.loadSucceeds);
  std::vector<std::string> loaded = Take();

  ads->ShowInterstitial();
  BTimer::RunMainThreadActions();
  std::vector<std::string> interstitial = Take();
  // The list holds the answers to both loads. Without "available" only interstitial events remain,
  // and the show's events are put behind them. A failed rewarded load sends no event of its own,
  // so NoFill has nothing more to remove.
  loaded.erase(std::remove(loaded.begin(), loaded.end(), "available"), loaded.end());
  loaded.insert(loaded.end(), interstitial.begin(), interstitial.end());
  EXPECT_EQ(loaded, c.interstitial);
  EXPECT_FALSE(ads->IsInterstitialReady()) << "a shown or failed interstitial leaves none ready";

  // A granted reward comes between "opened" and "closed", and a skipped one is simply absent.
  // Either way the video is used up, hence "unavailable" at the end. A failed show sends only its
  // failure.
  ads->ShowRewardedVideo();
  BTimer::RunMainThreadActions();
  EXPECT_EQ(Take(), c.rewarded);
}

// NoFill leaves showSucceeds on, yet both shows fail because nothing was loaded. ShowFails loads
// well and fails only at the show.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdsMediationDesktopCases,
    ::testing::Values(
        Case{"Rewarded",
             true,
             true,
             true,
             {"ready", "opened", "shown", "closed"},
             {"opened", "rewarded", "closed", "unavailable"}},
        Case{"SkippedReward",
             true,
             true,
             false,
             {"ready", "opened", "shown", "closed"},
             {"opened", "closed", "unavailable"}},
        Case{"NoFill", false, true, true, {"load failed: No fill", "show failed"}, {"show failed"}},
        Case{"ShowFails", true, false, true, {"ready", "show failed"}, {"show failed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsMediationDesktopTest, StartCompletesOnlyWhenScriptedTo) {
  ads->Init("0123abcde");
  EXPECT_EQ(ads->appKey(), "0123abcde");
  BTimer::RunMainThreadActions();
  EXPECT_EQ(Take(), std::vector<std::string>{"started"});

  // The second Init stays silent, but a load still gets its answer without a completed start. The
  // single failure line also proves that the pass ran.
  ads->SetStartCompletes(false);
  ads->SetLoadSucceeds(false);
  ads->SetLoadErrorText("Timed out");
  ads->Init("0123abcde");
  ads->LoadInterstitial();
  BTimer::RunMainThreadActions();
  EXPECT_EQ(Take(), std::vector<std::string>{"load failed: Timed out"});
}

TEST_F(AdsMediationDesktopTest, EventsStopWithTheListener) {
  ads->LoadInterstitial();
  // The load is already queued. Its answer still makes the interstitial ready; only the event has
  // nobody to go to.
  ads->SetListener({});
  BTimer::RunMainThreadActions();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST(AdsMediationDesktop, AnswerAfterTheStandInIsGoneIsDropped) {
  BTimer::RunMainThreadActions();
  auto ads = std::make_shared<AdsMediationDesktop>();
  auto recorder = std::make_shared<Recorder>();
  ads->SetListener(recorder);
  ads->LoadInterstitial();
  // The queued answer outlives its sender here. The recorder is still alive, so an empty list
  // means the answer itself was dropped, not that the listener was gone.
  ads.reset();
  BTimer::RunMainThreadActions();
  EXPECT_TRUE(recorder->events.empty());
}

}  // namespace
}  // namespace Vellgard
