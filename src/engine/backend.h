#pragma once

#include <string>

namespace engine {

// What the frame loop needs of a platform: events in, pictures out. Rendering reads the
// scenes and never changes game state.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::string Name() const = 0;
  // Feeds queued platform events to Input, Screen and the engine (pause, quit).
  virtual void PollEvents() = 0;
  virtual void Render() = 0;
};

}  // namespace engine
