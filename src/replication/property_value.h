#pragma once

#include <cstdint>
#include <string>

#include "replication/vector3.h"

namespace replication {

// The value of one property on this peer; only the member of its kind is used.
struct PropertyValue {
  int32_t Int = 0;
  float Float = 0.0F;
  bool Bool = false;
  Vector3 Vector;
  std::string String;
};

}  // namespace replication
