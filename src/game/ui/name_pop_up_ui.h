#pragma once

#include <string>

#include "engine/event.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"
#include "ui/input_field.h"

namespace Vellgard {

// Edits the player's name and sends it through the character screen.
class NamePopupUI final : public PanelSingleton<NamePopupUI> {
 public:
  engine::Ref<ui::InputField> playerNameInput;
  engine::Ref<ui::Button> saveButton;
  // Raised after every end of editing.
  engine::Event<> OnNameChangedEvent;
  bool NameChanged = false;
  // The name the save button sends.
  std::string NewName = "Nameless Viking";

  void Show(bool show) override;
  // Puts the text into the input without counting it as an edit.
  void SetName(const std::string& name);
  void OnClickSave();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void OnEndEdit(const std::string& text);
};

}  // namespace Vellgard
