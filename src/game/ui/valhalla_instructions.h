#pragma once

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "ui/button.h"

namespace Vellgard {

// The instructions shown before the first fight; accepting them starts it.
class ValhallaInstructions final : public engine::Behaviour {
 public:
  engine::Ref<ui::Button> acceptButton;

  void OnClickAccept();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(acceptButton); }
};

}  // namespace Vellgard
