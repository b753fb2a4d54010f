#include "game/ui/match/client_xp.h"

#include "engine/object_map.h"
#include "game/services/match_player_events.h"

namespace Vellgard {

void ClientXP::Initialize() {
  SetIsClosable(false);
  PanelSingleton<ClientXP>::Initialize();
  Hide();
}

void ClientXP::Start() {
  engine::Ref<ClientXP> self(this);
  clientAttached_ = MatchPlayerEvents::OnClientAttached.Add([self](const std::shared_ptr<ILocalPlayer>&) {
    if (ClientXP* panel = self.Get()) panel->Show(true);
  });
}

void ClientXP::SetXP(float ratio) {
  if (ui::Image* fill = xpFill.Get()) fill->SetFillAmount(ratio);
}

void ClientXP::SetLevel(std::int32_t level) {
  if (ui::Label* label = levelText.Get()) label->SetText(std::to_string(level));
}

void ClientXP::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<ClientXP>::RemapReferences(map);
  map.Remap(xpFill);
  map.Remap(levelText);
}

}  // namespace Vellgard
