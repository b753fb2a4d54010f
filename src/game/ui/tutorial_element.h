#pragma once

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "ui/rect_transform.h"

namespace Vellgard {

// A menu button a tutorial hint can point at; the arrow sits on its arrow spot.
class TutorialElement final : public engine::Behaviour {
 public:
  engine::Ref<ui::RectTransform> arrowSpot;

 protected:
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(arrowSpot); }
};

}  // namespace Vellgard
