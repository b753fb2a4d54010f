#pragma once

#include "engine/game_object.h"

namespace Vellgard {

// Creates the ads objects under the persistent root: the ad rules and the mediation wrapper
// over the desktop stand-in of the ads service, the cross-promotion panel's template and
// the no-ads, not-enough-currency and pay-confirmation panels.
void BuildAdsObjects(engine::GameObject& root);

}  // namespace Vellgard
