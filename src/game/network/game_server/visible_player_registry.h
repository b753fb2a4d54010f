#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// Which players see each other, kept by the game server.
class VisiblePlayerRegistry final : public engine::Behaviour {};

}  // namespace Vellgard
