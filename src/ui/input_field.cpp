/*
 * Edits a single line of UTF-8 text at its end. Typed text and Backspace go through SetText to
 * Apply, which enforces the limit, stores the text, refreshes the labels and then notifies.
 * Selection by the EventSystem decides focus: OnSelect starts editing, and OnDeselect ends it and
 * reports the final text.
 */
#include "ui/input_field.h"

#include "engine/object_map.h"
#include "ui/event_system.h"

namespace ui {

namespace {

std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  // Continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter such as C3
  // A9 counts once.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// The first `limit` characters (never cutting one in half).
std::string FirstCodePoints(const std::string& text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Cuts where the next character would begin, so all bytes of the last one kept stay in.
      if (count == limit) return text.substr(0, i);
      ++count;
    }
  }
  return text;
}

void RemoveLastCodePoint(std::string& text) {
  // Pops continuation bytes until the lead byte is gone too; empty text stays empty.
  while (!text.empty()) {
    const bool lead = (static_cast<unsigned char>(text.back()) & 0xC0) != 0x80;
    text.pop_back();
    if (lead) break;
  }
}

}  // namespace

void InputField::SetText(std::string text) { Apply(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::Apply(std::string text, bool notify) {
  // A limit of 0 or less means no limit.
  if (characterLimit > 0 && CodePoints(text) > static_cast<std::size_t>(characterLimit)) {
    text = FirstCodePoints(text, static_cast<std::size_t>(characterLimit));
  }
  const bool changed = text != text_;
  text_ = std::move(text);
  // The labels are refreshed even for equal text, and before listeners run, so those see a field
  // already up to date.
  Refresh();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
  if (Label* label = textComponent.Get()) {
    // One mask character stands for each character, not for each byte.
    label->SetPlainText(contentType == ContentType::Password ? std::string(CodePoints(text_), asteriskChar) : text_);
  }
  if (Graphic* shown = placeholder.Get()) shown->SetEnabled(text_.empty());
}

std::string InputField::Filter(const std::string& typed) const {
  std::string kept;
  for (char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;  // one line: no breaks, no control characters
    // A minus counts only as the very first character: "5-3" typed into an empty field leaves
    // "53".
    if (contentType == ContentType::IntegerNumber && !(c >= '0' && c <= '9') &&
        !(c == '-' && text_.empty() && kept.empty())) {
      continue;
    }
    kept.push_back(c);
  }
  return kept;
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  EventSystem::SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
  // Clearing the selection leads back to OnDeselect; a field that is not selected ends its edit
  // directly.
  if (EventSystem::selected() == &gameObject()) {
    EventSystem::SetSelected(nullptr);
  } else {
    OnDeselect();
  }
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

// A field that is not interactable can be selected but ignores typing and keys.
void InputField::OnSelect() { focused_ = IsInteractable(); }

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again does not cause a
  // second onEndEdit.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& typed) {
  if (!focused_) return;
  const std::string kept = Filter(typed);
  if (!kept.empty()) SetText(text_ + kept);
}

void InputField::OnKey(engine::KeyCode key) {
  if (!focused_) return;
  switch (key) {
    case engine::KeyCode::Backspace: {
      std::string shorter = text_;
      RemoveLastCodePoint(shorter);
      SetText(std::move(shorter));
      break;
    }
    case engine::KeyCode::Return:
    case engine::KeyCode::KeypadEnter:
    case engine::KeyCode::Escape: DeactivateInputField(); break;
    default: break;
  }
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::RemapReferences(const engine::ObjectMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(textComponent);
  map.Remap(placeholder);
}

}  // namespace ui
