#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/label.h"
#include "ui/toggle.h"

namespace Vellgard {

// One editable column of an administrator row.
class AdminClientColumnUI final : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> placeholderText;
  engine::Ref<ui::InputField> inputField;
  engine::Ref<ui::Button> button;
  engine::Ref<ui::Toggle> toggle;
};

}  // namespace Vellgard
