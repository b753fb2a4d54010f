/*
 * Turns the death animation's event into a corpse. The event name is matched, the enabled
 * controller is found by walking up the ancestors, its death hook runs, and then the player's look
 * and position go to the corpse manager.
 */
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

namespace {

// The player's object carries both roles; the one running on this peer is enabled.
PlayerController* RunningController(const engine::GameObject& from) {
  // The walk starts at the object itself, so an enabled controller here wins over one on a parent.
  for (const engine::Transform* t = &from.transform(); t != nullptr; t = t->parent()) {
    for (auto* controller : t->gameObject().GetComponents<PlayerController>())
      if (controller->IsEnabled()) return controller;
  }
  return nullptr;
}

}  // namespace

void CorpseOnDeath::OnPlayerDied() {
  PlayerController* controller = RunningController(gameObject());
  if (controller == nullptr) return;
  controller->OnPlayerDied();
  engine::Transform* root = controller->transform().root();
  auto* look = root->gameObject().GetComponentInChildren<PlayerRenderManager>(true);
  auto corpses = CorpseManager::Instance();
  // The death hook has already run, so a missing look or manager costs only the corpse.
  if (look == nullptr || !corpses) return;
  engine::Transform* rig = RenderRigRoot(root->gameObject());
  // Without a rig the corpse falls back to the controller's own position.
  corpses->CreateCorpse(*look, rig != nullptr ? rig->position() : controller->transform().position());
}

}  // namespace Vellgard
