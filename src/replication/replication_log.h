#pragma once

#include <string_view>

namespace replication {

// The layer's own log: refused and clamped writes, dropped packets. Goes to the engine
// console under the context "replication".
class ReplicationLog {
 public:
  static void Error(std::string_view text);
  static void Warning(std::string_view text);
};

}  // namespace replication
