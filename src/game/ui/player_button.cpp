/*
 * Fills the hub button from the current account's player entry and turns its click into the name
 * popup and the end of the tutorial's name stage. Set refreshes everything at once, while the
 * setters change one part each and skip a widget that is gone.
 */
#include "game/ui/player_button.h"

#include "game/network/player_account.h"
#include "game/ui/name_pop_up_ui.h"
#include "game/ui/number_text.h"
#include "game/ui/on_click.h"
#include "game/ui/tutorial_manager.h"

namespace Vellgard {

namespace {

// Null without an account object or without player data. The pointer does not own the entry, so
// callers use it at once and don't keep it.
const PlayerDbEntry* Player() {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  return account != nullptr ? account->PlayerData().get() : nullptr;
}

}  // namespace

// The namespace is spelled out because the member OnClick hides the free function.
void PlayerButton::Start() { Vellgard::OnClick(button, this, &PlayerButton::OnClick); }

void PlayerButton::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(nameText);
  map.Remap(killText);
  map.Remap(button);
  map.Remap(avatar);
}

void PlayerButton::OnClick() {
  if (NamePopupUI* popup = NamePopupUI::Instance().Get()) popup->Show(true);
  TutorialManager::FinishStageIfAt(TUTORIAL_STAGE::Name, true);
}

void PlayerButton::Set() {
  const PlayerDbEntry* player = Player();
  if (player == nullptr) return;
  SetName(player->Name.value_or(""));
  SetKills(player->Kills);
  RefreshAvatar();
}

void PlayerButton::SetKills(std::int32_t kills) {
  if (auto* label = killText.Get()) NumberText::SetText(*label, kills);
}

void PlayerButton::RefreshAvatar() {
  const PlayerDbEntry* player = Player();
  Avatar* face = avatar.Get();
  if (player != nullptr && player->Inventory && face != nullptr) face->Set(*player->Inventory);
}

// A name is the player's own text: shown literally.
void PlayerButton::SetName(const std::string& name) {
  if (auto* label = nameText.Get()) label->SetPlainText(name);
}

}  // namespace Vellgard
