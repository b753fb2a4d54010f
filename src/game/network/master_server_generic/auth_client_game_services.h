#pragma once

namespace Vellgard {

// Gives the package's account client the game's player document reader, loading overlay,
// root reconnection, account manager and public address.
void InstallAuthClientServices();

}  // namespace Vellgard
