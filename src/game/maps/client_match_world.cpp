/*
 * Forwards calls from code outside the map to the scene's singletons and to the static sector
 * registry. The camera, collectable and corpse calls look their singleton up anew each time, so
 * nothing here outlives a scene change. The two sector calls need no instance and go straight
 * through.
 */
#include "game/maps/client_match_world.h"

#include "game/effects/client_camera.h"
#include "game/effects/corpse_manager.h"
#include "game/maps/collectable_visualizer.h"
#include "game/maps/sector_registry.h"

namespace Vellgard {

void ClientMatchWorld::DisableCamera() {
  if (auto camera = ClientCamera::Instance()) camera->DisableCamera();
}

void ClientMatchWorld::EnableZoomOut(bool on, const engine::Vector3& position, float size) {
  if (auto camera = ClientCamera::Instance()) camera->EnableZoomOut(on, position, size);
}

void ClientMatchWorld::ResetClientSectors() { SectorRegistry::ResetClientSectors(); }

void ClientMatchWorld::LoadSector(const CollectableListPacket& sector) { SectorRegistry::LoadSector(sector); }

void ClientMatchWorld::DestroyAllCollectables() {
  if (auto visualizer = CollectableVisualizer::Instance()) visualizer->DestroyAll();
}

void ClientMatchWorld::DestroyAllCorpses() {
  if (auto corpses = CorpseManager::Instance()) corpses->DestroyAllCorpses();
}

}  // namespace Vellgard
