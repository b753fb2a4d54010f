#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "platform/ads_mediation.h"

namespace Vellgard {

// The thin wrapper over the ads-mediation service: starts it with the configured app key
// ("adsAppKey"), forwards the app's pause state, listens to its events while enabled and
// shows or loads interstitials and rewarded videos.
class AdMediationManager final : public engine::Behaviour {
 public:
  AdMediationManager() = default;
  // A copy listens on its own behalf.
  AdMediationManager(const AdMediationManager& other) : Behaviour(other), agent_(other.agent_) {}

  // The service's agent. When the component is enabled already it starts listening at once.
  void Setup(std::shared_ptr<platform::IAdsMediation> agent);
  // Null until set up.
  platform::IAdsMediation* Agent() const { return agent_.get(); }

  void ShowInterstitialAd();
  // A missing rewarded video is told to the player; a new one is asked for in either case.
  void ShowRewarded();
  void TryLoadInterstitial();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  class Events;
  friend class Events;

  void Listen();
  void SdkInitializationCompletedEvent();
  void InterstitialOnAdReadyEvent();
  void InterstitialOnAdLoadFailed(const platform::AdError& error);
  void InterstitialOnAdShowSucceededEvent();
  void RewardedVideoOnAdRewardedEvent();

  std::shared_ptr<platform::IAdsMediation> agent_;
  std::shared_ptr<Events> events_;
};

}  // namespace Vellgard
