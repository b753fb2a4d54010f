#pragma once

#include "game/system/singleton.h"

namespace Vellgard {

// The time tracker's place among the persistent objects; it records nothing yet.
class TimeTracking final : public Singleton<TimeTracking> {};

}  // namespace Vellgard
