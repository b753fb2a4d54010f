/*
 * Defines the int32-backed states that a client socket's status can report.
 */
#pragma once

#include <cstdint>

namespace Tessel::Networking {

enum class ConnectionStatus : int32_t { None = 0, Connecting = 1, Connected = 2, Disconnected = 3 };

}  // namespace Tessel::Networking
