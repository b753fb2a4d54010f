/*
 * Resolves the interface getters of the player's parts list and remaps its object references.
 */
#include "game/player/player_references.h"

#include "engine/object_map.h"
#include "game/player/i_temporary_object_manager.h"
#include "game/services/i_player_ui.h"

namespace Vellgard {

// The cast gives null for an unset reference as well as for a component that does not implement
// the interface.
IPlayerUI* PlayerReferences::PlayerUI() const { return dynamic_cast<IPlayerUI*>(playerUI.Get()); }

ITemporaryObjectManager* PlayerReferences::TemporaryObjectManager() const {
  return dynamic_cast<ITemporaryObjectManager*>(temporaryObjectManager.Get());
}

// Covers each Ref member of the class; one added later needs its own line here to follow the
// remapping.
void PlayerReferences::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(simulationRigTransform);
  map.Remap(simulationRootTransform);
  map.Remap(weaponSimulationTransform);
  map.Remap(offhandWeaponSimulationTransform);
  map.Remap(simulationColliderTransform);
  map.Remap(playerUI);
  map.Remap(temporaryObjectManager);
  map.Remap(renderManager);
  map.Remap(lightCollider);
}

}  // namespace Vellgard
