#pragma once

#include <string>

namespace Vellgard {

// A player's label and hitbox ring (the PlayerUI component of a later part), as the controller
// uses them. The controller finds it among PlayerReferences.
class IPlayerUI {
 public:
  virtual ~IPlayerUI() = default;
  virtual void SetAsMyPlayer() = 0;
  // Shown as plain text: a name never carries markup.
  virtual void SetName(const std::string& name) = 0;
  virtual void SetHitboxGlow(bool friendly) = 0;
};

}  // namespace Vellgard
