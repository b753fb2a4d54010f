/*
 * Lets a text's animation clear its animator's "show" flag through a named event.
 */
#pragma once

#include "engine/animation_event.h"
#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"

namespace Vellgard {

// Animation events of a shown text.
class HideText final : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  engine::Ref<engine::Animator> animator;

  void HideTextTimed() {
    if (animator) animator->SetBool("show", false);
  }
  // Does nothing, yet its event name is still reported as handled below.
  void HideTextMessage() {}

  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(animator); }

  // True means the name was recognised, even if no animator is set and nothing changed.
  bool OnAnimationEvent(const engine::AnimationEvent& event) override {
    if (event.functionName == "HideTextTimed") {
      HideTextTimed();
      return true;
    }
    return event.functionName == "HideTextMessage";
  }
};

}  // namespace Vellgard
