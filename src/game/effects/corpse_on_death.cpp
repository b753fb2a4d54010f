#include "game/effects/corpse_on_death.h"

#include "game/effects/corpse_manager.h"
#include "game/effects/render_rig_root.h"
#include "game/player/player_controller.h"
#include "game/player/player_render_manager.h"

namespace Vellgard {

bool CorpseOnDeath::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName != "OnPlayerDied") return false;
  OnPlayerDied();
  return true;
}

void CorpseOnDeath::OnPlayerDied() {
  auto* controller = gameObject().GetComponentInParent<PlayerController>();
  if (controller == nullptr || !controller->IsEnabled()) return;
  controller->OnPlayerDied();
  engine::Transform* root = controller->transform().root();
  auto* look = root->gameObject().GetComponentInChildren<PlayerRenderManager>(true);
  auto corpses = CorpseManager::Instance();
  if (look == nullptr || !corpses) return;
  engine::Transform* rig = RenderRigRoot(root->gameObject());
  corpses->CreateCorpse(*look, rig != nullptr ? rig->position() : controller->transform().position());
}

}  // namespace Vellgard
