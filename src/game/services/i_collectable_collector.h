#pragma once

#include "engine/vector2.h"
#include "game/game_settings/content_enums.h"

namespace Vellgard {

class AudioSource;

// What the collectable pickup test reads of a player (the player controller implements it).
class ICollectableCollector {
 public:
  virtual ~ICollectableCollector() = default;
  // x, y of the player's local position.
  virtual engine::Vector2 CollectorPosition() const = 0;
  // The player's collider size: x of the lossy scale of its simulation collider.
  virtual float CollectorRadius() const = 0;
  virtual bool HasStatusEffect(STATUS_EFFECT_ID effect) const = 0;
  // The player entity is controlled from this client.
  virtual bool IsControlledHere() const = 0;
  // The player's own audio source, or null.
  virtual AudioSource* CollectorAudioSource() const = 0;
};

}  // namespace Vellgard
