/*
 * Initializes the SDK on the first call and afterwards only reports activation, so creation and
 * resume share one path.
 */
#include "game/client/social_sdk_manager.h"

#include "base/slog/log.h"

namespace Vellgard {

void SocialSdkManager::StartSdk(const char* initializedLine) {
  std::shared_ptr<platform::ISocialSdk> sdk = sdk_;
  if (!sdk) return;
  if (sdk->IsInitialized()) {
    sdk->ActivateApp();
    return;
  }
  // The callback holds the SDK weakly, so a pending initialization does not keep it alive.
  std::weak_ptr<platform::ISocialSdk> weak = sdk;
  sdk->Init([weak, initializedLine] {
    Log::Info(initializedLine);
    if (std::shared_ptr<platform::ISocialSdk> s = weak.lock()) s->ActivateApp();
  });
}

}  // namespace Vellgard
