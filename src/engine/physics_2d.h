#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/vector2.h"

namespace engine {

class Collider2D;

// Queries over the enabled colliders on active objects, through a uniform grid so that a
// query looks only at colliders near it. Layer masks have bit n for layer n.
class Physics2D {
 public:
  static constexpr int kAllLayers = -1;

  // Colliders whose layer is in `layerMask` touching or overlapping the circle, nearest
  // first (by the distance from the centre to the collider's closest point; equal
  // distances: the earlier enabled first), at most `maxResults`.
  static std::vector<Collider2D*> OverlapCircle(
      Vector2 centre, float radius, int layerMask = kAllLayers,
      std::size_t maxResults = std::numeric_limits<std::size_t>::max());
  // The point of `collider` nearest to `position`.
  static Vector2 ClosestPoint(Vector2 position, const Collider2D& collider);

  // Re-reads the shapes of colliders whose transforms moved. The engine calls it at each
  // fixed step; code that moves a collider and queries at once calls it itself.
  static void SyncTransforms();
  // Side of a grid cell in world units (4 unless set); re-files every collider.
  static void SetCellSize(float size);
  static float cellSize();
  static std::size_t colliderCount();

 private:
  friend class Collider2D;
  friend class Engine;

  static void Register(Collider2D& collider);
  static void Unregister(Collider2D& collider);
  static void Moved(Collider2D& collider);
  // One fixed step: sync the moved colliders, then tell the triggers that touch something
  // new.
  static void Simulate();
  static void Reset();
};

}  // namespace engine
