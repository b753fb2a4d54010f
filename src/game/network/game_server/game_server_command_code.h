#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// Codes of the game server's command channel. The code travels in 3 bits, so 0 to 7 can
// arrive; only 1 to 3 carry a command.
enum class GameServerCommandCode : std::int32_t {
  Unset = 0,
  UnveilCollectables = 1,
  SendDeathSummary = 2,
  SendGameLog = 3,
};

template <>
struct EnumNameTable<GameServerCommandCode> {
  static constexpr std::string_view kTypeName = "GameServerCommandCode";
  static constexpr std::array<std::pair<std::string_view, GameServerCommandCode>, 4> kNames = {{
      {"Unset", GameServerCommandCode::Unset},
      {"UnveilCollectables", GameServerCommandCode::UnveilCollectables},
      {"SendDeathSummary", GameServerCommandCode::SendDeathSummary},
      {"SendGameLog", GameServerCommandCode::SendGameLog},
  }};
};

}  // namespace Vellgard
