/*
 * Defines a spawner record: plain numbers, a flag and two optional texts, handed to an archive in
 * one fixed order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// Where and how non-player characters appear in a scene.
class NPCSpawnerDbEntry final : public Networking::Packet<NPCSpawnerDbEntry> {
 public:
  std::int32_t SpawnerID = 0;
  std::optional<std::string> SpawnerName;
  std::int32_t NPCID = 0;
  bool IsActive = false;
  std::optional<std::string> SpawnerConfig;
  std::int32_t Scene = 0;
  float PositionX = 0.0f;
  float PositionY = 0.0f;
  float PositionZ = 0.0f;
  // Fields visits this last, although ToString prints it second.
  std::int32_t SpawnerType = 0;

  NPCSpawnerDbEntry GetCopy() const;
  std::string ToString() const;
  template <class Archive>
  void Fields(Archive& ar) {
    // The order here decides the order in which an archive meets the values, not the order of
    // declaration.
    ar(SpawnerID, SpawnerName, NPCID, IsActive, SpawnerConfig, Scene, PositionX, PositionY, PositionZ,
       SpawnerType);
  }
};

}  // namespace Tessel::MasterServer
