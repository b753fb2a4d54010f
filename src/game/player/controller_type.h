#pragma once

#include <cstdint>

namespace Vellgard {

// Which peer's view of a player a controller runs: the one this client drives, or another one.
enum class ControllerType : std::int32_t { Client = 1, Proxy = 2 };

}  // namespace Vellgard
