/*
 * Switches the sea's renderer off while the camera's rectangle fits inside a circle a little
 * smaller than the island, and on otherwise.
 */
#include "game/maps/sea_under_island.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/transform.h"

namespace Vellgard {

bool SeaUnderIsland::Covered(engine::Vector2 eye, float halfWidth, float halfHeight, engine::Vector2 centre,
                             float radius) {
  // The view's corner farthest from the centre decides.
  const float dx = std::abs(eye.x - centre.x) + halfWidth;
  const float dy = std::abs(eye.y - centre.y) + halfHeight;
  // With offsets of 3 and 0 and half-extents 4 and 3, the corner gives 49 + 9 = 58, which is
  // inside a radius of 8 (64).
  return dx * dx + dy * dy < radius * radius;
}

void SeaUnderIsland::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  if (!sea || !island || camera == nullptr) return;
  const engine::Vector3 eye = camera->transform().position();
  const engine::Vector3 centre = island->transform().position();
  // The collider's radius is unscaled, and a mirrored scale may be negative, hence the absolute
  // value.
  const float radius = island->radius() * std::abs(island->transform().lossyScale().x) * kCoveredShare;
  const float half = camera->orthographicSize();
  const bool covered = Covered({eye.x, eye.y}, half * camera->aspect(), half, {centre.x, centre.y}, radius);
  // Equal values mean the renderer is in the wrong state, so it is touched only on a change.
  if (sea->enabled() == covered) sea->SetEnabled(!covered);
}

}  // namespace Vellgard
