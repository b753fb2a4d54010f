/*
 * Holds one darkness and one ambient colour, shared by all callers.
 */
#include "engine/lighting_2d.h"

#include <algorithm>

namespace engine {

namespace {
// Darkness starts at 0, so the pass is off until someone raises it.
struct Settings {
  float darkness = 0;
  Color ambient = Color::White();
};
Settings& Current() {
  static Settings settings;
  return settings;
}
}  // namespace

float Lighting2D::darkness() { return Current().darkness; }
void Lighting2D::SetDarkness(float darkness) { Current().darkness = std::clamp(darkness, 0.0f, 1.0f); }
Color Lighting2D::ambientColor() { return Current().ambient; }
void Lighting2D::SetAmbientColor(Color color) { Current().ambient = color; }

}  // namespace engine
