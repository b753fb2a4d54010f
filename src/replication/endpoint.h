#pragma once

#include <cstdint>
#include <string>

namespace replication {

struct Endpoint {
  std::string Address;  // dotted IPv4 text
  uint16_t Port = 0;
};

}  // namespace replication
