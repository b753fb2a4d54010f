#pragma once

namespace Vellgard {

// A player's items on the game server.
class PlayerInventory final {};

}  // namespace Vellgard
