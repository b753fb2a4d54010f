/*
 * Finishes queued initialisations from a swapped-out list, so a callback may call Init again
 * without disturbing the loop.
 */
#include "platform/social_sdk_desktop.h"

namespace platform {

void DesktopSocialSdk::Complete() {
  std::vector<std::function<void()>> done;
  done.swap(pending_);
  initRequests_ += static_cast<int>(done.size());
  initialized_ = true;
  for (auto& callback : done)
    if (callback) callback();
}

}  // namespace platform
