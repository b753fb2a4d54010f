#pragma once

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/color.h"
#include "ui/world_label.h"

namespace Vellgard {

// One floating text over a player: rises and fades until its time is up, then hands itself
// back to its manager.
class InGameTextEntryNew : public engine::Behaviour {
 public:
  static constexpr float VERTICAL_SPEED = 3.0f;
  static constexpr float FADE_SPEED = 0.5f;

  engine::Ref<ui::WorldLabel> text;

  void SetNShow(const std::string& value, float lifetime, ui::Color color,
                std::function<void(InGameTextEntryNew&)> onExpired);
  void OnUpdate(float deltaTime);
  void ResetText();

  float TimeToLive() const { return timeToLive; }
  int Order() const { return order; }

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  int order = 0;
  // -1: idle.
  float timeToLive = -1;
  std::function<void(InGameTextEntryNew&)> OnEntryExpired;
};

}  // namespace Vellgard
