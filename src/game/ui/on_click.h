#pragma once

#include "engine/ref.h"
#include "ui/button.h"

namespace Vellgard {

// Runs the owner's handler on each click of the button (when there is one). The owner is
// held weakly: a click may come in the frame it is destroyed.
template <class T, class Owner>
void OnClick(const engine::Ref<ui::Button>& button, T* owner, void (Owner::*handler)()) {
  if (ui::Button* b = button.Get()) {
    b->onClick.AddPermanent([self = engine::Ref<T>(owner), handler] {
      if (T* target = self.Get()) (target->*handler)();
    });
  }
}

}  // namespace Vellgard
