/*
 * Finds the components of a player object that need a reset before reuse and forwards the call to
 * them. Each reset does nothing when its component is absent, so partly built objects are
 * accepted.
 */
#include "game/player/player_pool_parts.h"

#include "game/player/player_controller_client.h"
#include "game/player/player_references.h"
#include "game/player/player_render_interpolation.h"
#include "game/player/player_render_manager.h"
#include "game/player/player_simulation.h"
#include "game/player/player_status_effects.h"

namespace Vellgard {

void PlayerPoolParts::ResetFirstFrame(engine::GameObject& player) {
  if (auto* interpolation = player.GetComponentInChildren<PlayerRenderInterpolation>(true))
    interpolation->ResetFirstFrame();
}

void PlayerPoolParts::ResetPlayerRenderer(engine::GameObject& player) {
  // Looked up on the object itself, not its children, so the caller has to pass the object that
  // holds PlayerReferences.
  auto* references = player.GetComponent<PlayerReferences>();
  if (references == nullptr) return;
  // The reference is stored as a plain component; the cast gives null both when it is unset and
  // when it has another type.
  if (auto* manager = dynamic_cast<PlayerRenderManager*>(references->RenderManager()))
    manager->ResetPlayerRenderer();
}

void PlayerPoolParts::ResetFirstChange(engine::GameObject& player) {
  if (auto* simulation = player.GetComponentInChildren<PlayerSimulation>(true))
    simulation->ResetFirstChange();
}

void PlayerPoolParts::ResetVisualEffects(engine::GameObject& player) {
  if (auto* effects = player.GetComponentInChildren<PlayerStatusEffects>(true)) effects->ResetVisualEffects();
}

// Keeps an absent controller apart from one that is merely switched off, as Attached does on
// players without local control.
ClientControllerState PlayerPoolParts::ClientController(const engine::GameObject& player) const {
  const auto* client = player.GetComponentInChildren<PlayerControllerClient>(true);
  if (client == nullptr) return ClientControllerState::Missing;
  return client->enabled() ? ClientControllerState::Enabled : ClientControllerState::Disabled;
}

}  // namespace Vellgard
