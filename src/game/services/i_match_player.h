#pragma once

#include <cstdint>
#include <string>

#include "engine/vector3.h"

namespace Vellgard {

// A player of the running match as the match interface reads it: what PlayerController
// shows of its replicated state and its place, for the local player and every attached
// remote player.
class IMatchPlayer {
 public:
  virtual ~IMatchPlayer() = default;
  // Whether the replicated state has arrived; the getters below read it.
  virtual bool HasState() const = 0;
  // The replicated PlayerName.
  virtual std::string PlayerName() const = 0;
  // The replicated ActiveStats.Kills.
  virtual std::int32_t Kills() const = 0;
  // World position of the player's root.
  virtual engine::Vector3 Position() const = 0;
};

}  // namespace Vellgard
