#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The interface sounds the panels play (AudioManager).
class IUiSounds {
 public:
  virtual ~IUiSounds() = default;
  virtual void PlayUIClick(bool alternative) = 0;
  virtual void PlayUIGiveUp() = 0;
};

class NullUiSounds final : public IUiSounds {
 public:
  void PlayUIClick(bool) override {}
  void PlayUIGiveUp() override {}
};

using UiSounds = ServiceSlot<IUiSounds, NullUiSounds>;

}  // namespace Vellgard
