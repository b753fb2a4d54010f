/*
 * Holds one player's figures from a match, with numbers that start at zero until a reader fills
 * them.
 */
#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"
#include "tessel/utils/date_time.h"
#include "tessel/utils/document_id.h"

namespace Tessel::MasterServer {

// The record of one finished match.
class GameLogDbEntry : public Networking::Packet<GameLogDbEntry> {
 public:
  Utils::DocumentId _id;
  std::int32_t Map = 0;
  std::int32_t SurviveTime = 0;
  std::int32_t Kills = 0;
  std::int32_t Runes = 0;
  std::int32_t Coins = 0;
  Utils::DocumentId PlayerID;
  Utils::DateTime When;

  // Visits the members in the order the binary methods use; a new field has to be added in all
  // three places.
  template <class Archive>
  void Fields(Archive& ar) {
    ar(_id, Map, SurviveTime, Kills, Runes, Coins, PlayerID, When);
  }
};

}  // namespace Tessel::MasterServer
