#pragma once

#include "engine/game_object.h"

namespace platform {
class StoredSettings;
}

namespace Vellgard {

// Creates the ads objects under the persistent root: the ad rules and the mediation wrapper
// over the desktop stand-in of the ads service, the cross-promotion panel's template and
// the no-ads, not-enough-currency and pay-confirmation panels. The ad count is stored in
// settings (null: the device's store).
void BuildAdsObjects(engine::GameObject& root, platform::StoredSettings* settings = nullptr);

}  // namespace Vellgard
