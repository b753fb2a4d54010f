#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/button.h"

namespace Vellgard {

// A button of the administrator client.
class AdminClientButton : public engine::Behaviour {
 public:
  engine::Ref<ui::Button> button;

  const engine::Ref<ui::Button>& Button() const { return button; }
};

// The administrator client's close button.
class AdminClientCloseButton final : public AdminClientButton {};

}  // namespace Vellgard
