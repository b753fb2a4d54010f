#include "game/ui/match/client_xp.h"

#include "engine/object_map.h"
#include "game/player/player_controller_client.h"
#include "game/ui/number_text.h"

namespace Vellgard {

void ClientXP::Initialize() {
  SetIsClosable(false);
  PanelSingleton<ClientXP>::Initialize();
  Hide();
  // At once, not at Start: the own player can take control in the frame the scene is built.
  engine::Ref<ClientXP> self(this);
  clientAttached_ = PlayerControllerClient::OnClientAttached.Add([self](PlayerControllerClient&) {
    if (ClientXP* panel = self.Get()) panel->Show(true);
  });
}

void ClientXP::SetXP(float ratio) {
  if (ui::Image* fill = xpFill.Get()) fill->SetFillAmount(ratio);
}

void ClientXP::SetLevel(std::int32_t level) {
  if (ui::Label* label = levelText.Get()) NumberText::SetText(*label, level);
}

void ClientXP::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<ClientXP>::RemapReferences(map);
  map.Remap(xpFill);
  map.Remap(levelText);
}

}  // namespace Vellgard
