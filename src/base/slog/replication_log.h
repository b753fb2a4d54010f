#pragma once

#include <string_view>

namespace Vellgard {

// Messages of the replication layer, logged under NETWORK_GS.
class ReplicationLog {
 public:
  static void Info(std::string_view text);
  static void Warn(std::string_view text);
  static void Error(std::string_view text);
};

}  // namespace Vellgard
