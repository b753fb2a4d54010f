#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Vellgard {

// Switches a map's lights on when the scene starts (they stay off in the editor view).
class LightActivator final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;

 protected:
  void Start() override {
    if (content) content->SetActive(true);
  }
};

}  // namespace Vellgard
