#pragma once

#include <string>

#include "engine/color.h"

namespace Vellgard {

// The floating texts above one player (the InGameTextManager component of a later part), as
// the stats display and the hit feedback use them. Found on the component the player's
// display names.
class IInGameTextManager {
 public:
  virtual ~IInGameTextManager() = default;
  virtual void AddText(const std::string& text, engine::Color color) = 0;
};

}  // namespace Vellgard
