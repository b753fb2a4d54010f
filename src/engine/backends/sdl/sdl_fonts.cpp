/*
 * Opens font faces on demand and keeps them until the object is destroyed. Get returns a borrowed
 * pointer that callers must not close.
 */
#include "engine/backends/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/console.h"

namespace engine::sdl {

namespace {
constexpr int kMinSize = 4;
constexpr int kMaxSize = 400;

const char* FaceFile(bool bold, bool italic) {
  if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
  if (bold) return "DejaVuSans-Bold.ttf";
  if (italic) return "DejaVuSans-Oblique.ttf";
  return "DejaVuSans.ttf";
}
}  // namespace

SdlFonts::SdlFonts(std::string folder) : folder_(std::move(folder)) {}

SdlFonts::~SdlFonts() {
  // TTF_CloseFont needs SDL_ttf still running, so this object must go before the SDL context does.
  for (auto& [key, font] : open_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

TTF_Font* SdlFonts::Get(const FontStyle& style) {
  // Clamped before the key is made, so sizes 400 and 500 share one font.
  const int size = std::clamp(style.size, kMinSize, kMaxSize);
  const auto key = std::make_tuple(size, style.bold, style.italic);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::string path = folder_ + "/" + FaceFile(style.bold, style.italic);
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  // Tracked by face and not by size, so one missing file asked for at ten sizes is reported once.
  if (font == nullptr && !reported_[{style.bold, style.italic}]) {
    reported_[{style.bold, style.italic}] = true;
    Console::Error("Font could not be opened: " + path + ": " + TTF_GetError());
  }
  // A failure is stored as null and not retried.
  open_[key] = font;
  return font;
}

}  // namespace engine::sdl
