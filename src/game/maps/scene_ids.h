#pragma once

#include <cstdint>

namespace Vellgard {

enum class SCENE_IDS : std::int32_t { Unset = -1, Valhalla = 1, Jormungandr = 2, Naglfar = 3 };

}  // namespace Vellgard
