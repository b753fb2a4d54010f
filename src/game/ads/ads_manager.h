#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ref.h"
#include "game/system/singleton.h"

namespace platform {
class StoredSettings;
}

namespace Vellgard {

class AdMediationManager;

// When interstitials are shown: every third request unless asked for at once, never once the
// player bought something, the cross-promotion panel when none is ready, and the no-ads offer
// after every fourth one shown. Rewarded videos run the pending reward when rewarded.
class AdsManager final : public Singleton<AdsManager> {
 public:
  static constexpr const char* consecutiveAdsKey = "AfwefconsecutiveFAWF872136123";
  static constexpr int adFrequency = 125;
  static constexpr int deathsBeforeShowingAd = 3;
  static constexpr int noAdFrequency = 3;

  // settings null: the device's default store. The two actions create the cross-promotion
  // panel and show the no-ads offer.
  void Setup(engine::Ref<AdMediationManager> mediation, platform::StoredSettings* settings,
             std::function<void()> showCrossPromotion, std::function<void()> showNoAdsOffer);

  void ShowInterstitialAd(bool immediately);
  void ShowRewarded(std::function<void()> callback);
  void OnInterstitialShown();
  void OnRewardedFinished();

  std::int32_t ConsecutiveAdsShownCount() const;
  void SetConsecutiveAdsShownCount(std::int32_t count);
  std::int32_t triedToShowAdCount() const { return triedToShowAdCount_; }

 protected:
  // Answers the shell's interstitial slot while this manager is the registered one.
  void Awake() override;

 private:
  platform::StoredSettings& Settings() const;

  engine::Ref<AdMediationManager> adMediation_;
  platform::StoredSettings* settings_ = nullptr;
  std::function<void()> showCrossPromotion_;
  std::function<void()> showNoAdsOffer_;
  std::int32_t triedToShowAdCount_ = 0;
  std::function<void()> OnRewardedVideoSuccess;
};

}  // namespace Vellgard
