/*
 * Declares the request for an interstitial ad as an abstract call, adds a version that does
 * nothing, and pairs the two in a ServiceSlot.
 */
#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The ad rules' interstitial (AdsManager.ShowInterstitialAd).
class IInterstitialAds {
 public:
  virtual ~IInterstitialAds() = default;
  virtual void ShowInterstitialAd(bool immediately) = 0;
};

class NullInterstitialAds final : public IInterstitialAds {
 public:
  void ShowInterstitialAd(bool) override {}
};

using InterstitialAds = ServiceSlot<IInterstitialAds, NullInterstitialAds>;

}  // namespace Vellgard
