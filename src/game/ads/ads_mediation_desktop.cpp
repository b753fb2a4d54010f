/*
 * Imitates an ads service by queueing an answer for each request and telling the listener about it
 * later. The public calls do little more than hand a private Answer method to Later. The Answer
 * methods read the scripted switches, update the two ready flags and then send the events. Because
 * the switches are read when the answer runs, a change made after the request but before its
 * answer still counts.
 */
#include "game/ads/ads_mediation_desktop.h"

#include "tessel/networking/b_timer.h"

namespace Vellgard {

using platform::AdError;
using platform::AdInfo;
using platform::AdPlacement;
using platform::IAdsMediationListener;
using Tessel::Networking::BTimer;

namespace {

const AdInfo kInterstitial{"interstitial", "desktop", "stand-in"};
const AdInfo kRewarded{"rewarded_video", "desktop", "stand-in"};
const AdPlacement kPlacement{"DefaultRewardedVideo", "Reward", 1};
constexpr int kLoadFailedCode = 1;
constexpr int kShowFailedCode = 2;

}  // namespace

// The queued task holds only a weak reference. An object not owned by a shared_ptr has an empty
// one, so its answers would never run.
void AdsMediationDesktop::Later(void (AdsMediationDesktop::*answer)()) {
  BTimer::ExecuteOnMainThread([self = weak_from_this(), answer] {
    if (std::shared_ptr<AdsMediationDesktop> alive = self.lock()) ((*alive).*answer)();
  });
}

void AdsMediationDesktop::Init(const std::string& appKey) {
  appKey_ = appKey;
  Later(&AdsMediationDesktop::AnswerInit);
}

void AdsMediationDesktop::AnswerInit() {
  // With startCompletes_ off the start stays silent: no event is sent, not even a failure.
  if (startCompletes_) Notify([](IAdsMediationListener& l) { l.SdkInitializationCompletedEvent(); });
}

void AdsMediationDesktop::LoadInterstitial() { Later(&AdsMediationDesktop::AnswerLoadInterstitial); }

void AdsMediationDesktop::AnswerLoadInterstitial() {
  // A failed load leaves interstitialReady_ alone, so an ad loaded earlier can still be shown.
  if (!loadSucceeds_) {
    const AdError error{kLoadFailedCode, loadErrorText_};
    Notify([&](IAdsMediationListener& l) { l.InterstitialOnAdLoadFailed(error); });
    return;
  }
  interstitialReady_ = true;
  Notify([](IAdsMediationListener& l) { l.InterstitialOnAdReadyEvent(kInterstitial); });
}

void AdsMediationDesktop::ShowInterstitial() { Later(&AdsMediationDesktop::AnswerShowInterstitial); }

void AdsMediationDesktop::AnswerShowInterstitial() {
  // A shown ad is used up, and so is one that failed to show; the next one is loaded again.
  const bool ready = interstitialReady_;
  // Cleared before the events go out, so a listener that asks during them already sees no ad. Of
  // two shows queued for one loaded ad, the second fails.
  interstitialReady_ = false;
  if (!ready || !showSucceeds_) {
    const AdError error{kShowFailedCode, "Interstitial not ready"};
    Notify([&](IAdsMediationListener& l) { l.InterstitialOnAdShowFailedEvent(error, kInterstitial); });
    return;
  }
  Notify([](IAdsMediationListener& l) { l.InterstitialOnAdOpenedEvent(kInterstitial); });
  Notify([](IAdsMediationListener& l) { l.InterstitialOnAdShowSucceededEvent(kInterstitial); });
  Notify([](IAdsMediationListener& l) { l.InterstitialOnAdClosedEvent(kInterstitial); });
}

void AdsMediationDesktop::LoadRewardedVideo() { Later(&AdsMediationDesktop::AnswerLoadRewarded); }

void AdsMediationDesktop::AnswerLoadRewarded() {
  const bool available = loadSucceeds_;
  // Only a change is told: loading again while a video is available sends nothing, and neither
  // does a failed load while there is none.
  if (available == rewardedAvailable_) return;
  rewardedAvailable_ = available;
  if (available)
    Notify([](IAdsMediationListener& l) { l.RewardedVideoOnAdAvailable(kRewarded); });
  else
    Notify([](IAdsMediationListener& l) { l.RewardedVideoOnAdUnavailable(); });
}

void AdsMediationDesktop::ShowRewardedVideo() { Later(&AdsMediationDesktop::AnswerShowRewarded); }

void AdsMediationDesktop::AnswerShowRewarded() {
  // Unlike an interstitial, a rewarded video that fails to show stays available.
  if (!rewardedAvailable_ || !showSucceeds_) {
    const AdError error{kShowFailedCode, "Rewarded video not available"};
    Notify([&](IAdsMediationListener& l) { l.RewardedVideoOnAdShowFailedEvent(error, kRewarded); });
    return;
  }
  rewardedAvailable_ = false;
  Notify([](IAdsMediationListener& l) { l.RewardedVideoOnAdOpenedEvent(kRewarded); });
  // The reward comes between opened and closed; without it the view still closes and the video is
  // used up.
  if (rewardGranted_)
    Notify([](IAdsMediationListener& l) { l.RewardedVideoOnAdRewardedEvent(kPlacement, kRewarded); });
  Notify([](IAdsMediationListener& l) { l.RewardedVideoOnAdClosedEvent(kRewarded); });
  Notify([](IAdsMediationListener& l) { l.RewardedVideoOnAdUnavailable(); });
}

}  // namespace Vellgard
