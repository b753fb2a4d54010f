// The player document as the login reply carries it, once decrypted: the reader fills the
// document or throws one of the system's exceptions, and what it filled writes back to
// bytes that read again to the same document.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/exception.h"
#include "game/network/data_packets/player_db_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Vellgard::PlayerDbEntry player;
  try {
    Tessel::Networking::SerializablePacket::FromBytes(std::span<const uint8_t>(data, size), player);
  } catch (const engine::Exception&) {
    return 0;
  }
  const auto bytes = player.ToBytes();
  Vellgard::PlayerDbEntry again;
  Tessel::Networking::SerializablePacket::FromBytes(bytes, again);
  if (again.ToBytes() != bytes) __builtin_trap();
  return 0;
}
