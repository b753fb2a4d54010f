#pragma once

#include <cstdint>

namespace Vellgard {

// The weapon swing sounds.
enum class SOUND_ID : std::int32_t { Sword = 0, Shield = 1, Bow = 2, Axe = 3, Dagger = 4 };

}  // namespace Vellgard
