#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/system/singleton.h"

namespace Vellgard {

// The templates the administrator tables are built from.
class AdminClientTemplates final : public Singleton<AdminClientTemplates> {
 public:
  engine::Ref<engine::GameObject> rowTemplate;
  engine::Ref<engine::GameObject> pageSwitcherTemplate;
  engine::Ref<engine::Transform> poolTransform;
};

}  // namespace Vellgard
