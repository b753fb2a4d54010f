#pragma once

#include <functional>
#include <vector>

#include "platform/social_sdk.h"

namespace platform {

// The desktop stand-in of the social SDK: an initialisation completes when the test (or the
// frame loop) calls Complete, in the order asked; activations are counted.
class DesktopSocialSdk final : public ISocialSdk {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete) override { pending_.push_back(std::move(onInitComplete)); }
  void ActivateApp() override { ++activations_; }

  // Finishes every initialisation asked so far.
  void Complete();
  int InitRequests() const { return initRequests_ + static_cast<int>(pending_.size()); }
  int Activations() const { return activations_; }

 private:
  bool initialized_ = false;
  int initRequests_ = 0;
  int activations_ = 0;
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
