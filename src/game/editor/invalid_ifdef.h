#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Vellgard {

enum class IfDefs : std::int32_t { Client = 0, GameServer = 1 };

// Marks content that belongs to one build only.
class InvalidIFDEF final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;
  IfDefs validIfDef = IfDefs::Client;
};

}  // namespace Vellgard
