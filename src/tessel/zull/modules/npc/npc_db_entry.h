/*
 * Defines a character record that is a packet itself and also the base of NPCComplete.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// A non-player character.
class NPCDbEntry : public Networking::Packet<NPCDbEntry> {
 public:
  std::int32_t NPCID = 0;
  std::optional<std::string> NPCName;
  std::int32_t BodyType = 0;
  std::int32_t BrainID = 0;
  std::int32_t HP = 0;

  NPCDbEntry GetCopy() const;
  virtual ~NPCDbEntry() = default;
  // Virtual so that a call through a reference to this class still prints the inventory of an
  // NPCComplete.
  virtual std::string ToString() const;
  template <class Archive>
  void Fields(Archive& ar) {
    ar(NPCID, NPCName, BodyType, BrainID, HP);
  }
};

}  // namespace Tessel::MasterServer
