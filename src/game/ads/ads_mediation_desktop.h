#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "platform/ads_mediation.h"

namespace Vellgard {

// Desktop stand-in for the phone's ads-mediation service: there are no ads here, so tests
// script what the service would answer. Every answer arrives on the main thread in the
// next dispatcher pass, as the real service's callbacks do. Made with std::make_shared so a
// pending answer is dropped when the stand-in is gone.
class AdsMediationDesktop final : public platform::IAdsMediation,
                                  public std::enable_shared_from_this<AdsMediationDesktop> {
 public:
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;
  void LoadInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void ShowRewardedVideo() override;
  void LoadRewardedVideo() override;

  // What the next load, show and rewarded view do.
  void SetLoadSucceeds(bool succeeds) { loadSucceeds_ = succeeds; }
  void SetShowSucceeds(bool succeeds) { showSucceeds_ = succeeds; }
  void SetRewardGranted(bool granted) { rewardGranted_ = granted; }

  engine::Event<> InterstitialReady;
  engine::Event<std::string> InterstitialLoadFailed;
  engine::Event<> InterstitialShown;
  engine::Event<std::string> InterstitialShowFailed;
  engine::Event<> InterstitialClosed;
  engine::Event<bool> RewardedAvailabilityChanged;
  engine::Event<> RewardedOpened;
  engine::Event<std::string> RewardedShowFailed;
  engine::Event<> Rewarded;
  engine::Event<> RewardedClosed;

 private:
  void Later(void (AdsMediationDesktop::*answer)());
  void AnswerLoadInterstitial();
  void AnswerShowInterstitial();
  void AnswerLoadRewarded();
  void AnswerShowRewarded();

  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
  bool loadSucceeds_ = true;
  bool showSucceeds_ = true;
  bool rewardGranted_ = true;
};

}  // namespace Vellgard
