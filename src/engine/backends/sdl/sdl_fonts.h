#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/backends/sdl/sdl_types.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// The DejaVu Sans family opened at the sizes and styles asked for, each opened once.
class SdlFonts {
 public:
  // The folder of DejaVuSans.ttf and its bold and oblique faces.
  static constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";

  explicit SdlFonts(std::string folder = kDefaultFolder);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Null (after one console error per face) when the font file cannot be opened.
  TTF_Font* Get(const FontStyle& style);

 private:
  std::string folder_;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> open_;
  std::map<std::tuple<bool, bool>, bool> reported_;
};

}  // namespace engine::sdl
