#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// The master-server tiers; code that walks all tiers takes MasterServerTypeCount of them.
enum class MasterServerType : int32_t { Root = 0, Data = 1, Chat = 2, Voice = 3 };

inline constexpr int MasterServerTypeCount = 4;

template <>
struct EnumNameTable<MasterServerType> {
  static constexpr std::string_view kTypeName = "MasterServerType";
  static constexpr std::array<std::pair<std::string_view, MasterServerType>, 4> kNames = {{
      {"Root", MasterServerType::Root},
      {"Data", MasterServerType::Data},
      {"Chat", MasterServerType::Chat},
      {"Voice", MasterServerType::Voice},
  }};
};

}  // namespace Vellgard
