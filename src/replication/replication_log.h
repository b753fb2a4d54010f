#pragma once

#include <string_view>

namespace replication {

// The one log of the replication layer: refused and clamped writes, dropped packets and
// peers. Goes to the engine console under the context "replication".
class ReplicationLog {
 public:
  static void Warn(std::string_view text);
  static void Error(std::string_view text);
};

}  // namespace replication
