/*
 * Owns the window and the renderer made for it, with the SDL context acquired before either.
 */
#include "engine/backends/sdl/sdl_window.h"

#include <SDL.h>

#include "engine/exception.h"

namespace engine::sdl {

SdlWindow::SdlWindow(const WindowSettings& settings) : context_(SdlContext::Acquire()) {
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (window_ == nullptr) throw InvalidOperationException("The window could not be opened: " + SdlContext::LastError());
  // A constructor that throws never reaches its destructor, so the window is destroyed here before
  // the exception goes on.
  try {
    renderer_ = SdlRenderer::ForWindow(window_, settings.artFolder, settings.preferSoftwareRenderer);
  } catch (...) {
    SDL_DestroyWindow(window_);
    throw;
  }
}

SdlWindow::~SdlWindow() {
  // The renderer goes before the window it was made for; the context member is released after this
  // body.
  renderer_.reset();
  SDL_DestroyWindow(window_);
}

unsigned int SdlWindow::id() const { return SDL_GetWindowID(window_); }

}  // namespace engine::sdl
