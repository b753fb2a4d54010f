#pragma once

#include <cstdint>
#include <string>

namespace Vellgard {

// One place of the match's top-five board.
struct TopPlayer {
  std::string Name;
  std::int32_t Kills = 0;
};

}  // namespace Vellgard
