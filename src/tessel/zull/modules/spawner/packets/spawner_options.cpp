/*
 * Renders a spawner's options as one line of text, showing absent and empty properties alike as
 * "none".
 */
#include "tessel/zull/modules/spawner/packets/spawner_options.h"

namespace Tessel::MasterServer {

std::string SpawnerOptions::ToString() const {
  std::string properties;
  if (!Properties || Properties->empty()) {
    properties = "none";
  } else {
    for (const auto& [key, value] : *Properties) {
      // The separator goes before each pair but the first, giving "a : 1; b : 2".
      if (!properties.empty()) properties += "; ";
      properties += key + " : " + value;
    }
  }
  return "PublicIp: " + MachineIp + ", MaxProcesses: " + std::to_string(MaxProcesses) +
         ", Region: " + Region + ", Properties: [" + properties + "]";
}

}  // namespace Tessel::MasterServer
