#pragma once

namespace Vellgard {

// Gives the package's account windows the game's root tier: its account client and log-in
// manager, the connection and name of each tier, and the root tier's log-in, log-out and
// connect events.
void InstallAccountWindowServices();

}  // namespace Vellgard
