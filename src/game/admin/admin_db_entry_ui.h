#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Vellgard {

// The widgets of one stored record in an administrator table.
class AdminDBEntryUI final : public engine::Behaviour {
 public:
  engine::Ref<ui::Image> entryBackground;
  engine::Ref<ui::Label> idText;
  engine::Ref<engine::GameObject> fieldTemplate;
  engine::Ref<ui::Button> detailButton;
  engine::Ref<ui::Button> saveButton;
  engine::Ref<ui::Button> copyButton;
  engine::Ref<ui::Image> deleteSprite;
};

}  // namespace Vellgard
