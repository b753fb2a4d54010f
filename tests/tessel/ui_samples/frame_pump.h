#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/engine.h"

namespace Tessel::MasterServer::Testing {

// Runs frames of 1/30 s, giving the socket threads real time between them, until the
// condition holds or `realSeconds` have passed; says which.
inline bool PumpFrames(engine::Engine& engine, const std::function<bool()>& done, double realSeconds = 5) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (std::chrono::steady_clock::now() < until) {
    engine.Step(1.0 / 30);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

}  // namespace Tessel::MasterServer::Testing
