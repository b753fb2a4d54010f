#pragma once

#include "replication/runtime.h"

namespace Vellgard {

// Seconds of one simulation frame of the game-server connection (30 a second without one).
inline float NetworkFrameTime() {
  const replication::Runtime* runtime = replication::Runtime::Current();
  return runtime != nullptr ? runtime->FrameDeltaTime() : 1.0F / 30.0F;
}

}  // namespace Vellgard
