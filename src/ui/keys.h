#pragma once

#include "engine/input.h"

namespace ui {

// The key queries of the screens.
struct Keys {
  // The device's back key: Escape, on its release.
  static bool BackReleased() { return engine::Input::GetKeyUp(engine::KeyCode::Escape); }
  // Return (13) or keypad Enter (271) went down this frame.
  static bool SubmitDown() {
    return engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter);
  }
};

}  // namespace ui
