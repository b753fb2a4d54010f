#pragma once

#include <memory>
#include <string>

namespace platform {

// What the service tells about the ad an event is for.
struct AdInfo {
  std::string adUnit;
  std::string adNetwork;
  std::string instanceName;
};

struct AdError {
  int code = 0;
  std::string description;
};

// The rewarded placement an event is for.
struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

// The service's events, each delivered on the main thread; the ones a listener does not
// care about stay empty.
class IAdsMediationListener {
 public:
  virtual ~IAdsMediationListener() = default;
  virtual void SdkInitializationCompletedEvent() {}
  virtual void InterstitialOnAdReadyEvent(const AdInfo&) {}
  virtual void InterstitialOnAdLoadFailed(const AdError&) {}
  virtual void InterstitialOnAdOpenedEvent(const AdInfo&) {}
  virtual void InterstitialOnAdShowSucceededEvent(const AdInfo&) {}
  virtual void InterstitialOnAdClickedEvent(const AdInfo&) {}
  virtual void InterstitialOnAdShowFailedEvent(const AdError&, const AdInfo&) {}
  virtual void InterstitialOnAdClosedEvent(const AdInfo&) {}
  virtual void RewardedVideoOnAdOpenedEvent(const AdInfo&) {}
  virtual void RewardedVideoOnAdClosedEvent(const AdInfo&) {}
  virtual void RewardedVideoOnAdAvailable(const AdInfo&) {}
  virtual void RewardedVideoOnAdUnavailable() {}
  virtual void RewardedVideoOnAdShowFailedEvent(const AdError&, const AdInfo&) {}
  virtual void RewardedVideoOnAdRewardedEvent(const AdPlacement&, const AdInfo&) {}
  virtual void RewardedVideoOnAdClickedEvent(const AdPlacement&, const AdInfo&) {}
};

// The ads-mediation service (its agent): start, consent, pause state, interstitials and
// rewarded videos. Its answers come later, as listener events on the main thread.
class IAdsMediation {
 public:
  virtual ~IAdsMediation() = default;

  // The listener is held weakly; an empty one stops the events.
  virtual void SetListener(std::weak_ptr<IAdsMediationListener> listener) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetAdaptersDebug(bool enabled) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  virtual void SetConsent(bool consent) = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void LoadRewardedVideo() = 0;
};

}  // namespace platform
