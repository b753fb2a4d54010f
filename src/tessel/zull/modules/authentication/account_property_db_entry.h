#pragma once

#include <cstdint>
#include <string>

namespace Tessel::MasterServer {

// One stored account property of the server tier; it has no wire form.
struct AccountPropertyDbEntry {
  int32_t AccountPropertyID = 0;
  int32_t AccountID = 0;
  std::string PropertyKey;
  std::string PropertyValue;
};

}  // namespace Tessel::MasterServer
