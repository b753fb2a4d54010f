#pragma once

#include <string>

namespace Vellgard {

// One line of the kill log and its remaining seconds.
struct GameLogData {
  std::string Text;
  float TimeToLive = 4.0f;
};

}  // namespace Vellgard
