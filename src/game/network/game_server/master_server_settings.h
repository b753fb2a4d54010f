#pragma once

#include "game/system/singleton.h"

namespace Vellgard {

// The game server's view of its master server.
class MasterServerSettings final : public Singleton<MasterServerSettings> {};

}  // namespace Vellgard
