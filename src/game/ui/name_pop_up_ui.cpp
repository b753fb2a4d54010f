/*
 * Carries the player's name from the account into the input and on to the character screen.
 * Showing the popup loads the current name into both the input and NewName, the end of an edit
 * replaces NewName, and saving sends it. The preview is hidden while the popup is open.
 */
#include "game/ui/name_pop_up_ui.h"

#include "game/network/player_account.h"
#include "game/ui/character_ui.h"

namespace Vellgard {

void NamePopupUI::Start() {
  if (auto* input = playerNameInput.Get()) {
    // The listener holds a reference instead of a raw this, so an event raised after the popup is
    // gone does nothing.
    const engine::Ref<NamePopupUI> self(this);
    input->onEndEdit.AddPermanent([self](const std::string& text) {
      if (NamePopupUI* popup = self.Get()) popup->OnEndEdit(text);
    });
  }
  OnClick(saveButton, this, &NamePopupUI::OnClickSave);
}

void NamePopupUI::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<NamePopupUI>::RemapReferences(map);
  map.Remap(playerNameInput);
  map.Remap(saveButton);
}

void NamePopupUI::Show(bool show) {
  if (show) {
    const PlayerAccount* account = PlayerAccount::Instance().Get();
    const auto* player = account != nullptr ? account->PlayerData().get() : nullptr;
    // Without player data, the input and NewName keep their earlier values.
    if (player != nullptr) {
      const std::string shown = player->Name.value_or(PlayerDbEntry::DEFAULT_PLAYER_NAME);
      SetName(shown);
      // Saving without an edit sends the name that is shown, never a stale default.
      NewName = shown;
    }
  }
  PanelSingleton<NamePopupUI>::Show(show);
  if (CharacterUI* character = CharacterUI::Instance().Get()) character->ShowPreview(!show);
}

void NamePopupUI::SetName(const std::string& name) {
  if (auto* input = playerNameInput.Get()) input->SetTextWithoutNotify(name);
}

void NamePopupUI::OnEndEdit(const std::string& text) {
  NewName = text;
  NameChanged = true;
  OnNameChangedEvent.Invoke();
}

void NamePopupUI::OnClickSave() {
  if (CharacterUI* character = CharacterUI::Instance().Get()) character->ChangeNameOnServer(NewName);
}

}  // namespace Vellgard
