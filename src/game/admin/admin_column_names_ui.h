#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "ui/label.h"

namespace Vellgard {

// The header row of an administrator table.
class AdminColumnNamesUI final : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> idText;
  engine::Ref<engine::GameObject> fieldTemplate;
  engine::Ref<engine::GameObject> lastColumn;
};

}  // namespace Vellgard
