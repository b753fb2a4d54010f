#pragma once

#include <cstdint>
#include <string>

namespace Vellgard {

// The master-server tiers; code that walks all tiers takes MasterServerTypeCount of them.
enum class MasterServerType : int32_t { Root = 0, Data = 1, Chat = 2, Voice = 3 };

inline constexpr int MasterServerTypeCount = 4;

inline std::string MasterServerTypeName(MasterServerType type) {
  switch (type) {
    case MasterServerType::Root: return "Root";
    case MasterServerType::Data: return "Data";
    case MasterServerType::Chat: return "Chat";
    case MasterServerType::Voice: return "Voice";
  }
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Vellgard
