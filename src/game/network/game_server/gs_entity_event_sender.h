#pragma once

#include "game/system/singleton.h"

namespace Vellgard {

// Sends the game server's entity events.
class GSEntityEventSender final : public Singleton<GSEntityEventSender> {};

}  // namespace Vellgard
