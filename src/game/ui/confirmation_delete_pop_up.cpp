/*
 * Guards the inherited confirm step with a typed word. On a mismatch the base handler is not
 * called, so the question stays open and the stored action does not run.
 */
#include "game/ui/confirmation_delete_pop_up.h"

#include "game/ui/pop_up_message.h"

namespace Vellgard {

namespace {
// Only A to Z change, so "DeLeTe" becomes "delete"; spaces are kept, and "delete " is refused.
std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}
}  // namespace

void ConfirmationDeletePopUp::OnClickConfirm() {
  const ui::InputField* field = inputField.Get();
  // With no input field the text counts as empty, which refuses the confirmation.
  const std::string typed = field != nullptr ? field->text() : std::string();
  if (AsciiLower(typed) != NEEDED_TEXT) {
    if (auto popup = PopUpMessage::Instance()) popup->SetNShow("You need to type delete to delete your account.");
    return;
  }
  ConfirmationPanel::OnClickConfirm();
}

void ConfirmationDeletePopUp::RemapReferences(const engine::ObjectMap& map) {
  ConfirmationPanel::RemapReferences(map);
  map.Remap(inputField);
}

}  // namespace Vellgard
