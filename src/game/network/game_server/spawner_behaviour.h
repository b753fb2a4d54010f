#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// Spawns non-player characters on the game server.
class SpawnerBehaviour final : public engine::Behaviour {};

}  // namespace Vellgard
