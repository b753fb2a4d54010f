#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/system/singleton.h"

namespace Vellgard {

// Pooled columns of the administrator tables.
class AdminColumnPool final : public Singleton<AdminColumnPool> {
 public:
  engine::Ref<engine::GameObject> columnTemplate;
  engine::Ref<engine::Transform> poolTransform;
};

}  // namespace Vellgard
