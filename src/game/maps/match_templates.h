#pragma once

#include "engine/game_object.h"
#include "engine/transform.h"

namespace Vellgard {

struct MapLayers;

// The inactive templates the match makes its objects from: players, collectables, corpses,
// blood, projectiles, and the serpent's, ship's and top-five board's entities.
class MatchTemplates {
 public:
  // A player entity: the drawn player with its networked parts on the root, and on the
  // simulated hierarchy both controller roles, each enabling itself for its own kind of player.
  static engine::GameObject& Player(engine::Transform* parent, const MapLayers& layers);
  static engine::GameObject& Collectable(engine::Transform* parent, const MapLayers& layers);
  static engine::GameObject& Corpse(engine::Transform* parent);
  static engine::GameObject& Blood(engine::Transform* parent);
  static engine::GameObject& Projectile(engine::Transform* parent);
  // The serpent: a simulation root turned by the replicated rotation, its body, tongue and poison.
  static engine::GameObject& Serpent(engine::Transform* parent, int segments);
  static engine::GameObject& ShipController(engine::Transform* parent);
  static engine::GameObject& Leaderboard(engine::Transform* parent);
};

}  // namespace Vellgard
