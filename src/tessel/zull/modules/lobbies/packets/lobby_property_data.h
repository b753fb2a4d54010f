#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// An editable lobby property for the lobby window: Type, Label, PropertyKey, Options.
class LobbyPropertyData final : public Networking::Packet<LobbyPropertyData> {
 public:
  // Carried as it comes; nothing here interprets it.
  uint8_t Type = 0;
  std::string Label;
  std::string PropertyKey;
  // A missing list travels as an empty one.
  std::optional<std::vector<std::string>> Options;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Type, Label, PropertyKey, Options);
  }
};

}  // namespace Tessel::MasterServer
