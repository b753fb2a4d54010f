#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Vellgard {

// The game server's camera: its content is switched off, a server draws nothing.
class GameServerCamera final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;

 protected:
  void Start() override {
    if (content) content->SetActive(false);
  }
};

}  // namespace Vellgard
