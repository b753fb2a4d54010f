#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Vellgard {

class PlayerDbEntry;

// Gives the package's account client the game's player document check, loading overlay,
// root reconnection, account manager and public address.
void InstallAuthClientServices();

// The player document of a login reply's decrypted bytes; throws on bytes that are not one.
std::shared_ptr<PlayerDbEntry> ReadPlayerDocument(std::span<const uint8_t> bytes);

}  // namespace Vellgard
