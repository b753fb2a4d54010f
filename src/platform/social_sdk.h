#pragma once

#include <functional>

namespace platform {

// The social-network SDK: started once, told each time the app becomes active.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace platform
