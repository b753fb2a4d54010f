/*
 * Joins SDL's window, events and drawing to the engine. PollEvents empties SDL's queue and turns
 * what it finds into queued input, a new screen size, or a pause, focus or quit change. Render
 * draws the world first and the onRender listeners over it, then presents the picture.
 */
#include "engine/backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/application.h"
#include "engine/backends/sdl/sdl_key_map.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input.h"

namespace engine::sdl {

// The members are built in the order the class declares them: world_ borrows the renderer of
// window_, so it must come after it, and it is destroyed before it.
SdlBackend::SdlBackend(const WindowSettings& settings, std::string soundFolder)
    : window_(std::make_unique<SdlWindow>(settings)),
      audio_(std::make_unique<SdlAudio>(std::move(soundFolder))),
      world_(std::make_unique<SdlWorldRenderer>(window_->renderer())) {
  UpdateScreenSize();
  // SDL sends SDL_TEXTINPUT events only while text input is started.
  SDL_StartTextInput();
}

bool SdlBackend::DisplayAvailable() {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty does not count.
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

void SdlBackend::UpdateScreenSize() {
  const auto size = renderer().OutputSize();
  Screen::SetSize(size.w, size.h);
}

void SdlBackend::PollEvents() {
  const auto size = renderer().OutputSize();
  // Input positions have their origin at the bottom left.
  auto flip = [&](float x, float y) { return Vector2{x, static_cast<float>(size.h) - y}; };
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        // Events can arrive while there is no engine. The screen size is updated before this
        // check, so it is tracked even then.
        if (Engine* engine = Engine::Current()) {
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine->SetPaused(true);
          if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine->SetPaused(false);
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine->SetFocused(true);
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine->SetFocused(false);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key queues one press until its release. Repeated
        // characters still come in as text events.
        if (e.key.repeat != 0) break;
        const KeyCode key = ToKeyCode(e.key.keysym.sym);
        if (key != KeyCode::None) Input::QueueKey(key, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_TEXTINPUT:
        Input::QueueText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under this id; passing them on would count each
        // touch twice.
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::QueueMouseMove(flip(float(e.motion.x), float(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
        // Left is 0, right is 1, and whatever else is pressed, middle or side button, becomes 2.
        const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                           : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                 : 2;
        // The position is queued before the button, so the click belongs to the place where it
        // happened. On an output 1920 high, an SDL y of 100 is queued as 1820.
        Input::QueueMouseMove(flip(float(e.button.x), float(e.button.y)));
        Input::QueueMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        // SDL gives finger positions as fractions of the window, so they are scaled to pixels
        // before the flip: 0.25 of 1920 is 480 from the top, queued as 1440.
        Input::QueueTouch(
            static_cast<int>(e.tfinger.fingerId), phase,
            flip(e.tfinger.x * static_cast<float>(size.w), e.tfinger.y * static_cast<float>(size.h)));
        break;
      }
      default:
        break;
    }
  }
}

void SdlBackend::Render() {
  auto& r = renderer();
  r.Clear({0, 0, 0, 255});
  world_->Render();
  onRender.Invoke(r);
  r.Present();
  // The start-up figure is read from this line: exec to the first picture on screen.
  if (!presented_) {
    // Set once and never cleared, so the line appears once per backend.
    presented_ = true;
    Console::Info("First frame presented");
  }
}

}  // namespace engine::sdl
