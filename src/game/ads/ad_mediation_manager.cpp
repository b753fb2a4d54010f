/*
 * Connects an ads mediation service to the game: requests go to the service, and its events come
 * back through a listener. Setup supplies the service and may come before or after enabling, but
 * must precede Start for the service to be initialized. The initialization event requests the
 * first ads, and later events tell AdsManager that an interstitial was shown or a reward earned.
 * Without a service, requests do nothing.
 */
#include "game/ads/ad_mediation_manager.h"

#include <string>

#include "engine/ref.h"
#include "game/ads/ads_manager.h"
#include "base/slog/log.h"
#include "game/ui/pop_up_message.h"
#include "platform/config.h"

namespace Vellgard {

// The service's events as the manager handles them; the rest stay empty. Holds the manager
// weakly, since the service may outlive it.
class AdMediationManager::Events final : public platform::IAdsMediationListener {
 public:
  explicit Events(engine::Ref<AdMediationManager> owner) : owner_(owner) {}

  void SdkInitializationCompletedEvent() override {
    With(&AdMediationManager::SdkInitializationCompletedEvent);
  }
  void InterstitialOnAdReadyEvent(const platform::AdInfo&) override {
    With(&AdMediationManager::InterstitialOnAdReadyEvent);
  }
  void InterstitialOnAdLoadFailed(const platform::AdError& error) override {
    // Calls the manager directly because With takes handlers without arguments, and this one needs
    // the error.
    if (AdMediationManager* owner = owner_.Get()) owner->InterstitialOnAdLoadFailed(error);
  }
  void InterstitialOnAdShowSucceededEvent(const platform::AdInfo&) override {
    With(&AdMediationManager::InterstitialOnAdShowSucceededEvent);
  }
  void RewardedVideoOnAdRewardedEvent(const platform::AdPlacement&, const platform::AdInfo&) override {
    With(&AdMediationManager::RewardedVideoOnAdRewardedEvent);
  }

 private:
  // Looks the manager up again for each event, so an event that arrives after it is gone is
  // dropped.
  void With(void (AdMediationManager::*handler)()) {
    if (AdMediationManager* owner = owner_.Get()) (owner->*handler)();
  }
  engine::Ref<AdMediationManager> owner_;
};

void AdMediationManager::Setup(std::shared_ptr<platform::IAdsMediation> agent) {
  agent_ = std::move(agent);
  // If the behaviour is already enabled, OnEnable has run without this service, so listening
  // starts here; otherwise OnEnable does it later.
  if (isActiveAndEnabled()) Listen();
}

void AdMediationManager::OnEnable() { Listen(); }

void AdMediationManager::OnDisable() {
  // Clears the listener in the service but keeps events_, which the next Listen reuses.
  if (agent_) agent_->SetListener({});
}

void AdMediationManager::Listen() {
  // OnEnable can come before Setup, which then calls Listen itself.
  if (!agent_) return;
  // One listener per manager, so enabling again never doubles the handlers.
  if (!events_) events_ = std::make_shared<Events>(engine::Ref<AdMediationManager>(this));
  agent_->SetListener(events_);
}

void AdMediationManager::Start() {
  if (!agent_) {
    Log::Error("AdMediationManager has no ads service; ads stay off.");
    return;
  }
  Log::Info("Initializing the ads service");
  agent_->ValidateIntegration();
  agent_->SetAdaptersDebug(true);
  // Completion is reported through SdkInitializationCompletedEvent, so the listener has to be set
  // for the first ads to load.
  agent_->Init(platform::Config::Default().Get<std::string>("adsAppKey", ""));
}

void AdMediationManager::OnApplicationPause(bool paused) {
  if (agent_) agent_->OnApplicationPause(paused);
}

void AdMediationManager::ShowInterstitialAd() {
  if (!agent_) return;
  if (agent_->IsInterstitialReady()) {
    agent_->ShowInterstitial();
    return;
  }
  Log::Error("Interstitial ad not ready at the moment! Please try again later!");
  // This call shows nothing; the load prepares an ad for a later call.
  agent_->LoadInterstitial();
}

void AdMediationManager::ShowRewarded() {
  if (!agent_) return;
  if (agent_->IsRewardedVideoAvailable()) {
    agent_->ShowRewardedVideo();
  } else if (engine::Ref<PopUpMessage> popUp = PopUpMessage::Instance()) {
    popUp->SetNShow("Rewarded ad not ready.");
  }
  // Requested whether or not an ad was shown, to have one ready for the next call.
  agent_->LoadRewardedVideo();
}

void AdMediationManager::TryLoadInterstitial() {
  if (agent_) agent_->LoadInterstitial();
}

void AdMediationManager::SdkInitializationCompletedEvent() {
  Log::Error("SdkInitializationCompletedEvent, now loading ads.");
  agent_->SetConsent(true);
  // Both kinds are requested up front, since the show methods can only present an ad that is
  // ready.
  agent_->LoadInterstitial();
  agent_->LoadRewardedVideo();
}

void AdMediationManager::InterstitialOnAdReadyEvent() { Log::Error("InterstitialOnAdReadyEvent"); }

void AdMediationManager::InterstitialOnAdLoadFailed(const platform::AdError& error) {
  Log::Error("InterstitialOnAdLoadFailed: " + error.description);
}

void AdMediationManager::InterstitialOnAdShowSucceededEvent() {
  // With no AdsManager instance the event has no effect.
  if (engine::Ref<AdsManager> ads = AdsManager::Instance()) ads->OnInterstitialShown();
}

// Grants nothing itself: AdsManager decides what a finished ad brings. This runs on the service's
// reward event, not when ShowRewarded is called.
void AdMediationManager::RewardedVideoOnAdRewardedEvent() {
  Log::Error("Give reward to player");
  if (engine::Ref<AdsManager> ads = AdsManager::Instance()) ads->OnRewardedFinished();
}

}  // namespace Vellgard
