#pragma once

#include <cstdint>

namespace Vellgard {

// One running action of a player's blueprint, stepped by the player's controller.
class IActiveGameAction {
 public:
  virtual ~IActiveGameAction() = default;
  virtual void Process(std::int32_t frame, bool firstExec) = 0;
  virtual void OnStarted() = 0;
  virtual void OnProcess(std::int32_t frame) = 0;
  virtual void OnFinished() = 0;
  virtual void Remove() = 0;
};

}  // namespace Vellgard
