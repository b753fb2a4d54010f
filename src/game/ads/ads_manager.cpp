/*
 * Decides what an interstitial request turns into: nothing, a ready ad or the cross-promotion
 * action. Awake fills the InterstitialAds slot with an adapter that passes requests on to the
 * current instance. Requests since the last attempt are counted in memory, while the count of
 * shown ads lives in the settings store. OnInterstitialShown and OnRewardedFinished take the
 * results back in.
 */
#include "game/ads/ads_manager.h"

#include <chrono>
#include <ctime>

#include "game/ads/ad_mediation_manager.h"
#include "game/network/player_account.h"
#include "game/services/i_interstitial_ads.h"
#include "base/slog/log.h"
#include "platform/stored_settings.h"

namespace Vellgard {
namespace {

class RegisteredAdsManager final : public IInterstitialAds {
 public:
  // The manager is looked up for each request, so the adapter holds no reference to it; without an
  // instance the request is dropped.
  void ShowInterstitialAd(bool immediately) override {
    if (engine::Ref<AdsManager> ads = AdsManager::Instance()) ads->ShowInterstitialAd(immediately);
  }
};

}  // namespace

void AdsManager::Awake() { InterstitialAds::Set(std::make_shared<RegisteredAdsManager>()); }

void AdsManager::Setup(engine::Ref<AdMediationManager> mediation, platform::StoredSettings* settings,
                       std::function<void()> showCrossPromotion, std::function<void()> showNoAdsOffer) {
  adMediation_ = std::move(mediation);
  // Kept as a plain pointer and not owned, so the store must outlive this manager.
  settings_ = settings;
  showCrossPromotion_ = std::move(showCrossPromotion);
  showNoAdsOffer_ = std::move(showNoAdsOffer);
}

platform::StoredSettings& AdsManager::Settings() const {
  return settings_ != nullptr ? *settings_ : platform::StoredSettings::Default();
}

std::int32_t AdsManager::ConsecutiveAdsShownCount() const { return Settings().GetInt(consecutiveAdsKey, 0); }
void AdsManager::SetConsecutiveAdsShownCount(std::int32_t count) {
  Settings().SetInt(consecutiveAdsKey, count);
}

void AdsManager::ShowInterstitialAd(bool immediately) {
  engine::Ref<PlayerAccount> account = PlayerAccount::Instance();
  if (account && account->PlayerData() && !account->PlayerData()->BoughtProducts.empty()) {
    Log::Error("Not showing interstitial ads, because the player has bought something in the store.");
    return;
  }
  ++triedToShowAdCount_;
  // With a limit of 3, requests 1 and 2 stop here and request 3 goes on. An immediate one passes
  // at any count.
  if (triedToShowAdCount_ <= deathsBeforeShowingAd - 1 && !immediately) {
    Log::Info("Not yet 2 deaths. Not showing ads");
    return;
  }
  AdMediationManager* mediation = adMediation_.Get();
  if (mediation != nullptr && mediation->Agent() != nullptr && mediation->Agent()->IsInterstitialReady())
    mediation->ShowInterstitialAd();
  else if (showCrossPromotion_)
    showCrossPromotion_();
  triedToShowAdCount_ = 0;
}

void AdsManager::ShowRewarded(std::function<void()> callback) {
  OnRewardedVideoSuccess = std::move(callback);
  if (AdMediationManager* mediation = adMediation_.Get()) mediation->ShowRewarded();
}

void AdsManager::OnInterstitialShown() {
  const std::time_t next = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() +
                                                                std::chrono::seconds(adFrequency));
  char text[16];
  std::tm local{};
  localtime_r(&next, &local);
  std::strftime(text, sizeof text, "%H:%M", &local);
  Log::Error(std::string("Next time show: ") + text);
  const std::int32_t count = ConsecutiveAdsShownCount();
  // Stored counts 0, 1 and 2 become 1, 2 and 3; the next shown ad finds 3, starts again at 0 and
  // brings the offer.
  if (count <= noAdFrequency - 1) {
    SetConsecutiveAdsShownCount(count + 1);
    return;
  }
  SetConsecutiveAdsShownCount(0);
  if (showNoAdsOffer_) showNoAdsOffer_();
}

void AdsManager::OnRewardedFinished() {
  // Emptied before it runs, so one reward is paid once and the action may ask for another video
  // without losing its new callback.
  std::function<void()> reward = std::move(OnRewardedVideoSuccess);
  OnRewardedVideoSuccess = nullptr;
  if (reward) reward();
}

}  // namespace Vellgard
