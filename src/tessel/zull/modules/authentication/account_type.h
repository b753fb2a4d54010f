/*
 * The explicit numbers keep each value unchanged if the entries are reordered.
 */
#pragma once

#include <cstdint>

namespace Tessel::MasterServer {

enum class ACCOUNT_TYPE : int32_t { Normal = 0, Admin = 1, GameServer = 2, DataServer = 3 };

}  // namespace Tessel::MasterServer
