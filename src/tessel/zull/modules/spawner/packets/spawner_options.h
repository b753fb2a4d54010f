/*
 * Carries a spawner's address, process limit, properties and region as one packet, with a single
 * field list for whatever archive is applied to it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// What a spawner tells the master about itself.
class SpawnerOptions final : public Networking::Packet<SpawnerOptions> {
 public:
  std::string MachineIp = "xxx.xxx.xxx.xxx";
  // 0: no limit.
  int32_t MaxProcesses = 0;
  std::optional<Networking::StringDictionary> Properties;
  std::string Region = "International";

  template <class Archive>
  void Fields(Archive& ar) {
    // The archive receives the fields in this order, which is not the order of declaration.
    ar(MachineIp, MaxProcesses, Properties, Region);
  }
  std::string ToString() const;
};

}  // namespace Tessel::MasterServer
