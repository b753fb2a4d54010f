/*
 * Declares a behaviour that holds references to game objects, which Awake switches on and
 * RemapReferences passes through an object map.
 */
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"

namespace Tessel::Utils {

// Activates its objects when it first wakes up.
class VxAutoEnabler : public engine::Behaviour {
 public:
  explicit VxAutoEnabler(std::vector<engine::Ref<engine::GameObject>> objects = {})
      : Objects(std::move(objects)) {}

  // Entries may be null; Awake passes over them.
  std::vector<engine::Ref<engine::GameObject>> Objects;

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Tessel::Utils
