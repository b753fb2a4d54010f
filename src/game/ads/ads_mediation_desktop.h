#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads_mediation.h"

namespace Vellgard {

// Desktop stand-in for the phone's ads-mediation service: there are no ads here, so tests
// script what the service would answer. Every answer arrives on the main thread in the
// next dispatcher pass, as the real service's events do. Made with std::make_shared so a
// pending answer is dropped when the stand-in is gone.
class AdsMediationDesktop final : public platform::IAdsMediation,
                                  public std::enable_shared_from_this<AdsMediationDesktop> {
 public:
  void SetListener(std::weak_ptr<platform::IAdsMediationListener> listener) override {
    listener_ = std::move(listener);
  }
  void ValidateIntegration() override { integrationValidated_ = true; }
  void SetAdaptersDebug(bool enabled) override { adaptersDebug_ = enabled; }
  void Init(const std::string& appKey) override;
  void OnApplicationPause(bool paused) override { paused_ = paused; }
  void SetConsent(bool consent) override { consent_ = consent; }

  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;
  void LoadInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void ShowRewardedVideo() override;
  void LoadRewardedVideo() override;

  // What the start, the next loads, shows and rewarded views do.
  void SetStartCompletes(bool completes) { startCompletes_ = completes; }
  void SetLoadSucceeds(bool succeeds) { loadSucceeds_ = succeeds; }
  void SetLoadErrorText(std::string text) { loadErrorText_ = std::move(text); }
  void SetShowSucceeds(bool succeeds) { showSucceeds_ = succeeds; }
  void SetRewardGranted(bool granted) { rewardGranted_ = granted; }

  // What the game has told the service.
  bool integrationValidated() const { return integrationValidated_; }
  bool adaptersDebug() const { return adaptersDebug_; }
  const std::optional<std::string>& appKey() const { return appKey_; }
  bool paused() const { return paused_; }
  std::optional<bool> consent() const { return consent_; }

 private:
  void Later(void (AdsMediationDesktop::*answer)());
  template <class F>
  void Notify(F&& event) const {
    if (std::shared_ptr<platform::IAdsMediationListener> listener = listener_.lock()) event(*listener);
  }
  void AnswerInit();
  void AnswerLoadInterstitial();
  void AnswerShowInterstitial();
  void AnswerLoadRewarded();
  void AnswerShowRewarded();

  std::weak_ptr<platform::IAdsMediationListener> listener_;
  bool integrationValidated_ = false;
  bool adaptersDebug_ = false;
  std::optional<std::string> appKey_;
  bool paused_ = false;
  std::optional<bool> consent_;

  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
  bool startCompletes_ = true;
  bool loadSucceeds_ = true;
  std::string loadErrorText_ = "No fill";
  bool showSucceeds_ = true;
  bool rewardGranted_ = true;
};

}  // namespace Vellgard
