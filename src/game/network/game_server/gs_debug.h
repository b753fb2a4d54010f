#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// Debug aids of the game server.
class GSDebug final : public engine::Behaviour {};

}  // namespace Vellgard
