#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// Builds players' characters on the game server.
class GameCharacterCreator final : public engine::Behaviour {};

}  // namespace Vellgard
