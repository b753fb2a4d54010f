#pragma once

#include "engine/color.h"

namespace engine {

// The lighting pass for the whole world: with darkness 0 it is off; with darkness d the
// world shows at 1 - d of its brightness except where lights reach.
class Lighting2D {
 public:
  static float darkness();
  // Clamped to [0, 1].
  static void SetDarkness(float darkness);
  // Tint of the unlit world (white: plain darkening).
  static Color ambientColor();
  static void SetAmbientColor(Color color);
};

}  // namespace engine
