#pragma once

#include "engine/backend.h"

namespace engine {

// No window and no sound: for tests, servers and headless runs.
class NullBackend final : public Backend {
 public:
  NullBackend();
  std::string Name() const override { return "null"; }
  void PollEvents() override {}
  void Render() override {}
};

}  // namespace engine
