#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// The loading overlay's spinner: turns at 100 degrees a second while it is rotating.
class JormunLoading : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = 100.0f;

  bool IsRotating() const { return isRotating_; }
  void SetIsRotating(bool rotating) { isRotating_ = rotating; }

 protected:
  void Update() override;

 private:
  bool isRotating_ = false;
};

}  // namespace Vellgard
