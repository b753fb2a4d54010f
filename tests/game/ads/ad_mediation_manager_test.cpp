/*
 * Runs the mediation manager against the scripted desktop ads service and checks what it logs and
 * what changes in the game. A case first scripts the service, then lets the world start it, acts
 * on it, and compares the error-level log lines before looking at the effects. The service answers
 * in the dispatcher's pass at the end of a frame, so an action needs a frame before its result can
 * be seen.
 */
#include "game/ads/ad_mediation_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads_world.h"
#include "platform/config.h"

namespace Vellgard {
namespace {

using test::AdsWorld;

// An expected line that ends in "*" matches every line that starts with what comes before.
void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // The loop below indexes both lists by the expected size, so a length mismatch must stop here.
  // The assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i].ends_with("*"))
      EXPECT_TRUE(actual[i].starts_with(expected[i].substr(0, expected[i].size() - 1))) << actual[i];
    else
      EXPECT_EQ(actual[i], expected[i]);
  }
}

// Logged at error level although it reports success, so it heads the expected errors wherever the
// start completes.
const std::string kStarted = "SdkInitializationCompletedEvent, now loading ads.";

struct EventCase {
  const char* name;
  std::function<void(AdsMediationDesktop&)> script;  // before the service starts
  std::function<void(AdsWorld&)> act;                // after the start's answers
  std::vector<std::string> errors;                   // error-level lines of the whole run
  std::function<void(AdsWorld&)> check;
};

class MediationEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(MediationEvents, LogAndEffect) {
  const EventCase& c = GetParam();
  AdsWorld w;
  // The script has to come before Begin, because the first loads follow directly from the start
  // and would otherwise use the default answers.
  if (c.script) c.script(*w.service);
  w.Begin();
  if (c.act) {
    c.act(w);
    // Delivers the answers to what act asked for, such as a load or a shown ad, before the log is
    // read.
    w.Frame();
  }
  ExpectLines(w.TakeErrors(), c.errors);
  c.check(w);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, MediationEvents,
    ::testing::Values(
        EventCase{"StartCompletedLoadsBoth",
                  nullptr,
                  nullptr,
                  {kStarted, "InterstitialOnAdReadyEvent"},
                  [](AdsWorld& w) {
                    EXPECT_EQ(w.service->consent(), true);
                    EXPECT_TRUE(w.service->IsInterstitialReady());
                    EXPECT_TRUE(w.service->IsRewardedVideoAvailable());
                  }},
        EventCase{"StartNeverCompletedLoadsNothing",
                  [](AdsMediationDesktop& s) { s.SetStartCompletes(false); },
                  nullptr,
                  {},
                  [](AdsWorld& w) {
                    // Consent is passed on only after the start has completed, so here it is still
                    // unset and not false.
                    EXPECT_FALSE(w.service->consent().has_value());
                    EXPECT_FALSE(w.service->IsInterstitialReady());
                    EXPECT_FALSE(w.service->IsRewardedVideoAvailable());
                  }},
        EventCase{"LoadFailureIsOnlyLogged",
                  [](AdsMediationDesktop& s) {
                    s.SetLoadSucceeds(false);
                    s.SetLoadErrorText("Timed out");
                  },
                  nullptr,
                  {kStarted, "InterstitialOnAdLoadFailed: Timed out"},
                  [](AdsWorld& w) { EXPECT_FALSE(w.panels.popUp->IsVisible()); }},
        EventCase{"NotReadyInterstitialIsAskedFor",
                  [](AdsMediationDesktop& s) { s.SetLoadSucceeds(false); },
                  [](AdsWorld& w) {
                    // The load at the start has already failed. Showing finds nothing ready, logs
                    // that and asks for a new load, which now succeeds in the frame that follows.
                    w.service->SetLoadSucceeds(true);
                    w.mediation->ShowInterstitialAd();
                  },
                  {kStarted, "InterstitialOnAdLoadFailed: No fill",
                   "Interstitial ad not ready at the moment! Please try again later!",
                   "InterstitialOnAdReadyEvent"},
                  [](AdsWorld& w) { EXPECT_TRUE(w.service->IsInterstitialReady()); }},
        EventCase{"ShownInterstitialReachesTheRules",
                  nullptr,
                  [](AdsWorld& w) { w.mediation->ShowInterstitialAd(); },
                  {kStarted, "InterstitialOnAdReadyEvent", "Next time show: *"},
                  [](AdsWorld& w) { EXPECT_EQ(w.settings.GetInt(AdsManager::consecutiveAdsKey), 1); }},
        EventCase{"RewardRunsThePendingActionOnce",
                  nullptr,
                  [](AdsWorld& w) { w.ads->ShowRewarded([&w] { w.shop->calls.push_back("reward"); }); },
                  {kStarted, "InterstitialOnAdReadyEvent", "Give reward to player"},
                  [](AdsWorld& w) {
                    // The first finish came from the service's reward event and used up the
                    // action, so this second one must add nothing to the calls.
                    w.ads->OnRewardedFinished();
                    EXPECT_EQ(w.shop->calls, std::vector<std::string>{"reward"});
                    EXPECT_FALSE(w.panels.popUp->IsVisible());
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdMediationManager, StartsTheServiceWithTheConfiguredKeyAndPassesPauses) {
  AdsWorld w;
  // Building the world does not start the service; that happens in the first frame, and the key is
  // handed over then.
  EXPECT_FALSE(w.service->appKey().has_value());
  w.Begin();
  EXPECT_TRUE(w.service->integrationValidated());
  EXPECT_TRUE(w.service->adaptersDebug());
  EXPECT_EQ(w.service->appKey(), platform::Config::Default().Get<std::string>("adsAppKey", ""));
  EXPECT_EQ(w.service->appKey()->size(), 9u);
  // The pause travels from the engine through the manager to the service, in both directions.
  w.world.SetPaused(true);
  EXPECT_TRUE(w.service->paused());
  w.world.SetPaused(false);
  EXPECT_FALSE(w.service->paused());
}

TEST(AdMediationManager, RewardedNotReadyShowsThePopupAndKeepsTheAction) {
  AdsWorld w;
  // Set before Begin so that the load at the start fails and no video is available for the first
  // try.
  w.service->SetLoadSucceeds(false);
  w.Begin();
  int granted = 0;
  w.ads->ShowRewarded([&] { ++granted; });
  ASSERT_TRUE(w.panels.popUp->IsVisible());
  EXPECT_EQ(w.panels.popUp->text->text(), "Rewarded ad not ready.");
  // Closed by hand so that the last check can tell whether the second try opened it again.
  w.panels.popUp->Hide();

  // The failed try asked for a new video; once it is there the reward pays the kept action.
  w.service->SetLoadSucceeds(true);
  w.Frame();
  ASSERT_TRUE(w.service->IsRewardedVideoAvailable());
  // Called on the mediation and not through ads->ShowRewarded, which would replace the kept action
  // with a new one.
  w.mediation->ShowRewarded();
  w.Frame();
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(w.panels.popUp->IsVisible());
}

}  // namespace
}  // namespace Vellgard
