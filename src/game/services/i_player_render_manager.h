#pragma once

namespace Vellgard {

// The drawn body of one player (the PlayerRenderManager component of a later part), as the
// hit feedback asks it.
class IPlayerRenderManager {
 public:
  virtual ~IPlayerRenderManager() = default;
  virtual bool IsFemale() const = 0;
};

}  // namespace Vellgard
