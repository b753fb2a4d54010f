/*
 * Defines a brain record whose members are handed to an archive in one fixed order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// A non-player character's behaviour code and its settings.
class NPCBrainDbEntry final : public Networking::Packet<NPCBrainDbEntry> {
 public:
  std::int32_t BrainID = 0;
  std::int32_t BrainType = 0;
  // Absent and empty are different values here, although ToString prints both alike.
  std::optional<std::string> BrainCode;
  std::optional<std::string> BrainConfig;

  NPCBrainDbEntry GetCopy() const;
  std::string ToString() const;
  template <class Archive>
  void Fields(Archive& ar) {
    // Reordering these changes the order in which an archive meets the values.
    ar(BrainID, BrainType, BrainCode, BrainConfig);
  }
};

}  // namespace Tessel::MasterServer
