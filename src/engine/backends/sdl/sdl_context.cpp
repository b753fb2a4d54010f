/*
 * Starts and shuts down SDL, SDL_ttf and SDL_image as one shared unit. Acquire remembers the
 * context through a weak pointer only, so the last holder to let go shuts it down and a later
 * Acquire starts it again.
 */
#include "engine/backends/sdl/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>

#include "engine/exception.h"

namespace engine::sdl {

namespace {
std::mutex gMutex;
std::weak_ptr<SdlContext> gCurrent;
}  // namespace

std::shared_ptr<SdlContext> SdlContext::Acquire() {
  // Held over both the check and the creation, so two threads cannot each start SDL.
  std::lock_guard lock(gMutex);
  if (auto existing = gCurrent.lock()) return existing;
  std::shared_ptr<SdlContext> created(new SdlContext());
  gCurrent = created;
  return created;
}

SdlContext::SdlContext() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw InvalidOperationException("SDL could not start: " + LastError());
  }
  if (TTF_Init() != 0) {
    // The text is saved before the shutdown calls can change it. A throwing constructor runs no
    // destructor, so what was started is undone here by hand.
    const auto error = LastError();
    SDL_Quit();
    throw InvalidOperationException("SDL_ttf could not start: " + error);
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    const auto error = LastError();
    TTF_Quit();
    SDL_Quit();
    throw InvalidOperationException("SDL_image could not start: " + error);
  }
}

SdlContext::~SdlContext() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

std::string SdlContext::LastError() { return SDL_GetError(); }

}  // namespace engine::sdl
