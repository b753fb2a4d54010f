#pragma once

#include <cstdint>

namespace Vellgard {

// Colours of the toast banner.
enum class TEXT_COLOR : std::int32_t { White = 0, Yellow = 1, Red = 2 };

}  // namespace Vellgard
