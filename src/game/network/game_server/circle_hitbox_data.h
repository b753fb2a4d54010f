#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace replication {
class Entity;
}

namespace Vellgard {

// One hit box as the game server tracks it.
struct CircleHitboxData {
  std::int32_t ID = 0;
  float Radius = 0.0f;
  float PosX = 0.0f;
  float PosY = 0.0f;
  // The networked entity that owns the hit box; not owned here.
  replication::Entity* Entity = nullptr;
  std::optional<std::string> GroupName;
  std::int32_t BlueprintID = 0;
  std::int32_t SourceItemID = 0;
  std::int32_t ClientStartedFrame = 0;
};

}  // namespace Vellgard
