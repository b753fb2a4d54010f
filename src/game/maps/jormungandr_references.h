/*
 * Holds the serpent's rotation root and its render object. Both go through RemapReferences, so a
 * reference field added here needs its own line there.
 */
#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace Vellgard {

// The sea serpent's scene references.
class JormungandrReferences final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> simulationRootTransform;
  engine::Ref<engine::GameObject> renderGO;

  // Either reference may be empty, so callers test the result before using it.
  engine::Ref<engine::Transform> SimulationRootTransform() const { return simulationRootTransform; }
  engine::Ref<engine::GameObject> RenderGO() const { return renderGO; }

 protected:
  void RemapReferences(const engine::ObjectMap& map) override {
    map.Remap(simulationRootTransform);
    map.Remap(renderGO);
  }
};

}  // namespace Vellgard
