#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The match's follow camera (ClientCamera) as the session switches it off on leaving.
class IFollowCamera {
 public:
  virtual ~IFollowCamera() = default;
  // Deactivates the camera component's content object, nothing else.
  virtual void DisableCamera() = 0;
};

class NullFollowCamera final : public IFollowCamera {
 public:
  void DisableCamera() override {}
};

using FollowCamera = ServiceSlot<IFollowCamera, NullFollowCamera>;

}  // namespace Vellgard
