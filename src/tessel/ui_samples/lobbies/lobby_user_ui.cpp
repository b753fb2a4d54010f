/*
 * Fills a lobby member's row and keeps its ready badge in step with a flag. Setup and Reset both
 * go through SetReady, so the stored flag, the colour and the text change together.
 */
#include "tessel/ui_samples/lobbies/lobby_user_ui.h"

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "tessel/ui_samples/lobbies/lobby_text.h"

namespace Tessel::MasterServer {

void LobbyUserUi::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(Username);
  map.Remap(ReadyBackground);
  map.Remap(ReadyText);
}

void LobbyUserUi::Setup(const std::shared_ptr<LobbyMemberData>& member) {
  RawData = member;
  if (auto* label = Username.Get()) label->SetText(LobbyText::Literal(member->Username));
  SetReady(member->IsReady);
}

void LobbyUserUi::SetReady(bool ready) {
  IsReady = ready;
  if (auto* background = ReadyBackground.Get()) background->color = ready ? ReadyColor : NotReadyColor;
  if (auto* text = ReadyText.Get()) text->SetText(ready ? ReadyNotification : NotReadyNotification);
}

void LobbyUserUi::SetReadyStatusVisibility(bool visible) {
  // In the built template the ready text is a child of this background, so switching the
  // background's object hides both.
  if (auto* background = ReadyBackground.Get()) background->gameObject().SetActive(visible);
}

void LobbyUserUi::Reset() {
  if (auto* label = Username.Get()) label->SetText("");
  SetReady(false);
}

}  // namespace Tessel::MasterServer
