#pragma once

#include "engine/key_code.h"

namespace engine::sdl {

// The engine's key for an SDL key code; None for keys the game does not use.
KeyCode ToKeyCode(int sdlKeycode);

}  // namespace engine::sdl
