#pragma once

#include <cstdint>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vector2.h"
#include "game/services/collectable_collision_result.h"
#include "tessel/networking/packet.h"

namespace Vellgard {

// One collectable of a map sector: where it lies and what it is worth.
class CollectablePacket final : public Tessel::Networking::Packet<CollectablePacket> {
 public:
  float X = 0.0F;
  float Y = 0.0F;
  std::int32_t Value = 0;
  // The object that shows it on this client; never on the wire.
  engine::Ref<engine::GameObject> go;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(X, Y, Value);
  }

  // Value when the player's circle touches this collectable's circle (touching counts).
  CollectableCollisionResult TryCollide(engine::Vector2 playerPosition, float playerRadius) const;
  // Takes an object from the visualizer and places it here.
  void Show();
  // Gives the object back to the visualizer.
  void Destroy();
};

}  // namespace Vellgard
