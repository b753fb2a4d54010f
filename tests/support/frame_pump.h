#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/engine.h"

namespace support {

// Runs frames of `frame` game time, giving the socket threads real time between them, until
// the condition holds or `realSeconds` have passed; says which.
inline bool PumpFrames(engine::Engine& engine, const std::function<bool()>& done, double realSeconds = 10,
                       double frame = 1.0 / 30) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (std::chrono::steady_clock::now() < until) {
    engine.Step(frame);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

}  // namespace support
