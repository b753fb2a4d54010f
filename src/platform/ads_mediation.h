#pragma once

namespace platform {

// The ads-mediation service's interstitial and rewarded-video calls.
class IAdsMediation {
 public:
  virtual ~IAdsMediation() = default;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void LoadRewardedVideo() = 0;
};

}  // namespace platform
