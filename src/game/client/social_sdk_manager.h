#pragma once

#include <memory>

#include "game/system/singleton.h"
#include "platform/social_sdk.h"

namespace Vellgard {

// Starts the social-network SDK and tells it each time the app becomes active.
class SocialSdkManager final : public Singleton<SocialSdkManager> {
 public:
  // The SDK; set before the component is created (Awake starts it).
  static void SetSdk(std::shared_ptr<platform::ISocialSdk> sdk) { sdk_ = std::move(sdk); }

 protected:
  void Awake() override { StartSdk("Social SDK initialized"); }
  void OnApplicationPause(bool paused) override {
    if (!paused) StartSdk("Social SDK initialized eventually");
  }

 private:
  void StartSdk(const char* initializedLine);

  static inline std::shared_ptr<platform::ISocialSdk> sdk_;
};

}  // namespace Vellgard
