#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/engine.h"

namespace support {

// Runs `step` (a frame of the client, and of whatever servers the test steps with it), with
// `pause` of real time after each for the socket threads, until the condition holds or
// `realSeconds` have passed; says which.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
                      double realSeconds = 10,
                      std::chrono::microseconds pause = std::chrono::milliseconds(2)) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (std::chrono::steady_clock::now() < until) {
    step();
    if (done()) return true;
    std::this_thread::sleep_for(pause);
  }
  return done();
}

// Runs frames of `frame` game time until the condition holds or `realSeconds` have passed.
inline bool PumpFrames(engine::Engine& engine, const std::function<bool()>& done, double realSeconds = 10,
                       double frame = 1.0 / 30) {
  return PumpUntil([&] { engine.Step(frame); }, done, realSeconds);
}

}  // namespace support
