#pragma once

#include <string>

#include "engine/event.h"
#include "engine/ref.h"
#include "ui/graphic.h"
#include "ui/label.h"
#include "ui/pointer_handlers.h"
#include "ui/selectable.h"

namespace ui {

// A one-line text entry. A press focuses it; typed text is appended and Backspace takes the
// last character away; Return, keypad Enter or a press elsewhere ends the editing and raises
// onEndEdit. The text is what a player typed, so it is always shown without markup.
class InputField : public Selectable, public PointerClickHandler, public SelectHandler {
 public:
  enum class ContentType { Standard, Password, IntegerNumber };

  engine::Ref<Label> textComponent;
  // Shown while the text is empty.
  engine::Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  // In characters; 0 for no limit.
  int characterLimit = 0;
  char asteriskChar = '*';
  engine::Event<const std::string&> onValueChanged;
  engine::Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit) and raises onValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& text) override;
  void OnKey(engine::KeyCode key) override;

 protected:
  void OnEnable() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void Apply(std::string text, bool notify);
  void Refresh();
  std::string Filter(const std::string& typed) const;

  std::string text_;
  bool focused_ = false;
};

}  // namespace ui
