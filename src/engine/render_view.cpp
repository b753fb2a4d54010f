/*
 * Maps world points to target pixels and gives the world rectangle in view, using one scale for
 * both axes.
 */
#include "engine/render_view.h"

namespace engine {

RenderView::RenderView(Vector2 cameraPosition, float orthographicSize, Vector2 targetSize)
    : cameraPosition_(cameraPosition),
      targetSize_(targetSize),
      pixelsPerUnit_(orthographicSize > 0 ? targetSize.y / (2 * orthographicSize) : 1.0f) {}

// World y points up and pixel y down, hence the minus. At 72 pixels per unit on a 1280 by 720
// target, (1, 1) seen from the origin lands on (712, 288).
Vector2 RenderView::ToPixels(Vector3 world) const {
  return {targetSize_.x / 2 + (world.x - cameraPosition_.x) * pixelsPerUnit_,
          targetSize_.y / 2 - (world.y - cameraPosition_.y) * pixelsPerUnit_};
}

Vector2 RenderView::worldMin() const {
  return {cameraPosition_.x - targetSize_.x / 2 / pixelsPerUnit_,
          cameraPosition_.y - targetSize_.y / 2 / pixelsPerUnit_};
}

Vector2 RenderView::worldMax() const {
  return {cameraPosition_.x + targetSize_.x / 2 / pixelsPerUnit_,
          cameraPosition_.y + targetSize_.y / 2 / pixelsPerUnit_};
}

}  // namespace engine
