#pragma once

#include "engine/game_object.h"
#include "engine/transform.h"

namespace Vellgard {

// A player's render rig root: the first child of the render hierarchy, its second child.
inline engine::Transform* RenderRigRoot(const engine::GameObject& player) {
  engine::Transform& root = player.transform();
  if (root.childCount() < 2 || root.GetChild(1).childCount() == 0) return nullptr;
  return &root.GetChild(1).GetChild(0);
}

}  // namespace Vellgard
