/*
 * Defines one notification code, 0, and -1 for none set.
 */
#pragma once

#include <cstdint>

namespace Vellgard {

enum class GameServerNotificationCodes : std::int32_t { UNSET = -1, DATA_PLAYER_EXPECTED = 0 };

}  // namespace Vellgard
