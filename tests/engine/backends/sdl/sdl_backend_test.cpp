/*
 * Drives a whole Engine over SdlBackend without a display. Tests push SDL events or add a render
 * listener, run a Step, then read the static Input and Application state or the rendered pixels.
 * Pushed events wait in SDL's queue, so a push must come before the step that is to see it. The
 * engine owns the backend, and the fixture keeps a plain pointer to reach it.
 */
#include "engine/backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/input.h"

namespace engine::sdl {
namespace {

class SdlBackendTest : public testing::Test {
 protected:
  SdlBackendTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowSettings settings;
    settings.width = 360;
    settings.height = 640;
    settings.preferSoftwareRenderer = true;
    auto made = std::make_unique<SdlBackend>(settings);
    // Taken before the move below leaves made null; valid only as long as engine keeps the
    // backend.
    backend = made.get();
    engine = std::make_unique<Engine>(std::move(made));
  }

  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
  }

  SdlBackend* backend = nullptr;
  std::unique_ptr<Engine> engine;
};

TEST_F(SdlBackendTest, KeysReachInputWithTheGameNumbers) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Return},
                        {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_F1, KeyCode::F1}, {SDLK_q, KeyCode::Q}};
  for (const auto& c : cases) {
    Push(Key(SDL_KEYDOWN, c.sdl));
    // Press and release get a step each, so that each change is checked on its own.
    engine->Step(0.02);
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << ToString(c.key);
    Push(Key(SDL_KEYUP, c.sdl));
    engine->Step(0.02);
    EXPECT_TRUE(Input::GetKeyUp(c.key)) << ToString(c.key);
  }
  EXPECT_EQ(static_cast<int>(KeyCode::Return), 13);
  EXPECT_EQ(static_cast<int>(KeyCode::KeypadEnter), 271);
}

TEST_F(SdlBackendTest, MousePositionsCountFromTheBottomAndQuitStopsTheLoop) {
  EXPECT_EQ(Screen::width(), 360);
  EXPECT_EQ(Screen::height(), 640);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 30;
  e.button.y = 40;
  Push(e);
  engine->Step(0.02);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL counts y down from the top, Input up from the bottom: 640 - 40 = 600.
  EXPECT_EQ(Input::mousePosition(), (Vector2{30, 600}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  engine->Step(0.02);
  EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(SdlBackendTest, FramesAreDrawnByTheRenderListeners) {
  int frames = 0;
  // The listener holds the local frames by reference, so no step may run once this test body has
  // returned.
  backend->onRender.AddPermanent([&](SdlRenderer& r) {
    ++frames;
    r.FillRect({0, 0, 10, 10}, {255, 0, 0, 255});
  });
  engine->Step(0.02);
  EXPECT_EQ(frames, 1);
  const auto pixels = backend->renderer().ReadPixels();
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(pixels[0], 255);  // red in the corner, after the frame was presented
}

}  // namespace
}  // namespace engine::sdl
