#pragma once

#include "schema/player_data_token.h"

namespace testsupport {

// The game server reads the client's own connect token, so its wire order is written once.
using TestPlayerToken = Vellgard::PlayerDataToken;

}  // namespace testsupport
