/*
 * Translates SDL key codes to the engine's. Letters and digits are cast directly, which requires
 * KeyCode to give them the same numbers as SDL; other keys go through the switch or, for
 * consecutive runs, through an offset. What matches nothing gives None, which the SDL backend
 * drops.
 */
#include "engine/backends/sdl/sdl_key_map.h"

#include <SDL.h>

namespace engine::sdl {

KeyCode ToKeyCode(int key) {
  // Printable keys, Backspace, Tab, Return, Escape and Delete share their numbers.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    // Listed alone because SDL numbers keypad 0 after keypad 9, outside the run handled below.
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: break;
  }
  // Needs Keypad1 to Keypad9 to be consecutive in KeyCode: SDLK_KP_3 lies 2 after SDLK_KP_1 and so
  // becomes Keypad1 + 2.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
  // F1 to F12 work the same way, F5 being F1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  return KeyCode::None;
}

}  // namespace engine::sdl
