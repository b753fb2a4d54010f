#pragma once

#include "engine/ref.h"
#include "game/services/i_character_screen.h"

namespace ui {
class Label;
}

namespace Vellgard {

// Stands in for the character hub until the menu screens exist: shows who is logged in.
class CharacterPlaceholder final : public ICharacterScreen {
 public:
  explicit CharacterPlaceholder(engine::Ref<ui::Label> label) : label_(label) {}
  void Show(bool show) override;
  void RefreshKills() override {}

 private:
  engine::Ref<ui::Label> label_;
};

}  // namespace Vellgard
