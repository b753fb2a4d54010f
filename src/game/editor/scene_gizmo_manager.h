#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/system/singleton.h"

namespace Vellgard {

// Draws the scene's spawn points while content is authored.
class SceneGizmoManager final : public Singleton<SceneGizmoManager> {
 public:
  engine::Ref<engine::GameObject> gizmoTemplate;
  engine::Ref<engine::Transform> playerSpawnPointRootT;
  bool drawGizmos = false;
};

}  // namespace Vellgard
