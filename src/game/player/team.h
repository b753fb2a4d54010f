/*
 * Numbers the two teams, with zero kept for no team.
 */
#pragma once

#include <cstdint>

namespace Vellgard {

enum class TEAM : std::int32_t { None = 0, Team1 = 1, Team2 = 2 };

}  // namespace Vellgard
