#pragma once

namespace engine {

// Size of the screen (or window) in pixels, set by the backend.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
