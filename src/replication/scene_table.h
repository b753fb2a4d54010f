#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace replication {

// How a runtime turns scene names into the table indices that travel, and back. Both
// throw for a scene that is not in the table.
struct SceneTable {
  std::function<int32_t(const std::string& name)> IndexOf;
  std::function<std::string(int32_t index)> NameOf;
};

}  // namespace replication
