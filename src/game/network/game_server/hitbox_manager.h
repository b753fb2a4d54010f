#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/system/singleton.h"

namespace Vellgard {

// The game server's hit boxes; the client holds only the template of one.
class HitboxManager final : public Singleton<HitboxManager> {
 public:
  engine::Ref<engine::GameObject> hitboxTemplate;
};

}  // namespace Vellgard
