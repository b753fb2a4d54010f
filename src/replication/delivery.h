#pragma once

#include <cstdint>

namespace replication {

enum class Delivery : uint8_t { Unreliable, ReliableOrdered };

// Who receives a global event raised on the server.
enum class GlobalTargets : uint8_t { Everyone, AllClients, OnlyServer };

// Who receives an entity event.
enum class EntityTargets : uint8_t {
  Everyone,
  EveryoneExceptOwner,
  EveryoneExceptController,
  OnlyController
};

}  // namespace replication
