#include "game/ads/ads_mediation_desktop.h"

#include "tessel/networking/b_timer.h"

namespace Vellgard {

using Tessel::Networking::BTimer;

void AdsMediationDesktop::Later(void (AdsMediationDesktop::*answer)()) {
  BTimer::ExecuteOnMainThread([self = weak_from_this(), answer] {
    if (std::shared_ptr<AdsMediationDesktop> alive = self.lock()) ((*alive).*answer)();
  });
}

void AdsMediationDesktop::LoadInterstitial() { Later(&AdsMediationDesktop::AnswerLoadInterstitial); }

void AdsMediationDesktop::AnswerLoadInterstitial() {
  if (!loadSucceeds_) {
    InterstitialLoadFailed.Invoke("No fill");
    return;
  }
  interstitialReady_ = true;
  InterstitialReady.Invoke();
}

void AdsMediationDesktop::ShowInterstitial() { Later(&AdsMediationDesktop::AnswerShowInterstitial); }

void AdsMediationDesktop::AnswerShowInterstitial() {
  // A shown ad is used up, and so is one that failed to show; the next one is loaded again.
  const bool ready = interstitialReady_;
  interstitialReady_ = false;
  if (!ready || !showSucceeds_) {
    InterstitialShowFailed.Invoke("Interstitial not ready");
    return;
  }
  InterstitialShown.Invoke();
  InterstitialClosed.Invoke();
}

void AdsMediationDesktop::LoadRewardedVideo() { Later(&AdsMediationDesktop::AnswerLoadRewarded); }

void AdsMediationDesktop::AnswerLoadRewarded() {
  const bool available = loadSucceeds_;
  if (available == rewardedAvailable_) return;
  rewardedAvailable_ = available;
  RewardedAvailabilityChanged.Invoke(available);
}

void AdsMediationDesktop::ShowRewardedVideo() { Later(&AdsMediationDesktop::AnswerShowRewarded); }

void AdsMediationDesktop::AnswerShowRewarded() {
  if (!rewardedAvailable_ || !showSucceeds_) {
    RewardedShowFailed.Invoke("Rewarded video not available");
    return;
  }
  rewardedAvailable_ = false;
  RewardedOpened.Invoke();
  if (rewardGranted_) Rewarded.Invoke();
  RewardedClosed.Invoke();
  RewardedAvailabilityChanged.Invoke(false);
}

}  // namespace Vellgard
