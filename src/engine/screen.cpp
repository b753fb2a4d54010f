/*
 * Keeps one screen size for the whole program, 0 by 0 until SetSize stores a new one without
 * checking it.
 */
#include "engine/screen.h"

namespace engine {
namespace {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

ScreenSize& Size() {
  static ScreenSize size;
  return size;
}

}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }
void Screen::SetSize(int width, int height) {
  Size().width = width;
  Size().height = height;
}

}  // namespace engine
