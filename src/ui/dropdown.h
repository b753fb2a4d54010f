#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"
#include "ui/label.h"
#include "ui/pointer_handlers.h"
#include "ui/selectable.h"

namespace ui {

// A choice among options: the caption shows the chosen one; a press opens the list of
// options below it, in front of everything, and choosing one closes it.
class Dropdown : public Selectable, public PointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;
  };

  engine::Ref<Label> captionText;
  std::vector<OptionData> options;
  // Height of one row of the open list, in canvas units.
  float itemHeight = 60;
  std::string listSprite = "panel";
  engine::Event<int> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged when it changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void RefreshShownValue();
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  bool IsExpanded() const { return list_ != nullptr; }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override { Hide(); }
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void Apply(int value, bool notify);
  engine::Ref<engine::GameObject> list_;
  engine::Ref<engine::GameObject> blocker_;
  int value_ = 0;
};

}  // namespace ui
