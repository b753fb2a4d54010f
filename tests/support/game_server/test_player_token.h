#pragma once

#include "game/network/client/player_data_token.h"

namespace testsupport {

// The game server reads the client's own connect token, so its wire order is written once.
using TestPlayerToken = Vellgard::PlayerDataToken;

}  // namespace testsupport
