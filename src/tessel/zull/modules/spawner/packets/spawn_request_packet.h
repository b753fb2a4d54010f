/*
 * Carries what a spawner is told about one process to start, with both ids at zero until set.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// The master's order to a spawner to start a process.
class SpawnRequestPacket final : public Networking::Packet<SpawnRequestPacket> {
 public:
  int32_t SpawnerId = 0;
  int32_t SpawnId = 0;
  std::string SpawnCode;
  std::string CustomArgs;
  std::string OverrideExePath;
  // Being optional, it can tell a missing dictionary from an empty one.
  std::optional<Networking::StringDictionary> Properties;

  // Keeps the order of the binary methods, which have to change along with it.
  template <class Archive>
  void Fields(Archive& ar) {
    ar(SpawnerId, SpawnId, SpawnCode, CustomArgs, OverrideExePath, Properties);
  }
};

}  // namespace Tessel::MasterServer
