/*
 * Sets a new player document's starting dates and derives the short form of a player from the full
 * document.
 */
#include "game/network/data_packets/player_db_entry.h"

namespace Vellgard {

using Tessel::Utils::DateTime;

// Created is declared before NextTimeCollectedDailyReward and so is initialised first, which lets
// both start from the same instant.
PlayerDbEntry::PlayerDbEntry() : Created(DateTime::UtcNow()), NextTimeCollectedDailyReward(Created) {}

PlayerDbSimplified PlayerDbEntry::GetSimplified() const {
  PlayerDbSimplified simplified;
  simplified.Name = Name;
  simplified.Kills = Kills;
  // Without an inventory the head items keep the defaults of PlayerDbSimplified.
  if (Inventory) {
    simplified.Hair = Inventory->Hair;
    simplified.Beard = Inventory->Beard;
    simplified.Helmet = Inventory->Helmet;
  }
  return simplified;
}

}  // namespace Vellgard
