/*
 * Tests a player's circle against one collectable and manages the object that displays it. Show
 * fills go and Destroy clears it; TryCollide uses neither.
 */
#include "game/network/game_server/collectable_packet.h"

#include "game/maps/collectable_visualizer.h"
#include "game/maps/sector_registry.h"

namespace Vellgard {

CollectableCollisionResult CollectablePacket::TryCollide(engine::Vector2 playerPosition,
                                                         float playerRadius) const {
  if (!SectorRegistry::HasCircleIntersections(playerPosition.x, playerPosition.y, playerRadius, X, Y,
                                              SectorRegistry::COLLECTABLE_SIZE)) {
    return CollectableCollisionResult::None;
  }
  return static_cast<CollectableCollisionResult>(Value);
}

void CollectablePacket::Show() {
  auto visualizer = CollectableVisualizer::Instance();
  // Without a visualizer go stays as it was and nothing is displayed.
  if (!visualizer) return;
  go = &visualizer->Create(static_cast<CollectableCollisionResult>(Value), {X, Y});
  go->transform().SetPosition({X, Y, 0.0F});
  go->transform().SetLocalScale({1.0F, 1.0F, 1.0F});
}

void CollectablePacket::Destroy() {
  auto visualizer = CollectableVisualizer::Instance();
  if (visualizer && go) visualizer->Destroy(*go);
  // Cleared even when no visualizer exists, so a repeated call has nothing left to give back.
  go = nullptr;
}

}  // namespace Vellgard
