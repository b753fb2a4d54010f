#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// The click tracker's place on a screen; it records nothing yet.
class ClickTracking final : public engine::Behaviour {};

}  // namespace Vellgard
