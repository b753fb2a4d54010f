// Payloads the game server sends during a match: each packet either reads or throws one of
// the system's exceptions, and what was read writes to bytes that read back the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/exception.h"
#include "game/network/game_server/collectable_list_packet.h"
#include "game/network/game_server/death_summary_packet.h"
#include "game/network/game_server/game_log_packet.h"
#include "game/network/game_server/leaderboard_packet.h"

using Tessel::Networking::SerializablePacket;

namespace {

template <class Packet>
void ReadsOrThrows(std::span<const uint8_t> bytes) {
  try {
    Packet packet;
    SerializablePacket::FromBytes(bytes, packet);
    const std::vector<uint8_t> written = packet.ToBytes();
    Packet again;
    SerializablePacket::FromBytes(written, again);
    if (again.ToBytes() != written) __builtin_trap();
  } catch (const engine::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  ReadsOrThrows<Vellgard::CollectableListPacket>(bytes);
  ReadsOrThrows<Vellgard::DeathSummaryPacket>(bytes);
  ReadsOrThrows<Vellgard::GameLogPacket>(bytes);
  ReadsOrThrows<Vellgard::LeaderboardPacket>(bytes);
  return 0;
}
