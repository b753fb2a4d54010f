/*
 * Converts points between world, viewport and screen space, and picks and orders what is drawn.
 * The screen conversions go through the viewport ones, and both use pixelRect, so a target texture
 * changes the aspect and the pixel range together. Enabled cameras sit in a shared registry that
 * OnEnable and OnDisable maintain and that allCameras and main read.
 */
#include "engine/camera.h"

#include <algorithm>

#include "engine/detail/enabled_registry.h"
#include "engine/renderer.h"
#include "engine/screen.h"
#include "engine/transform.h"

namespace engine {

using Cameras = detail::EnabledRegistry<Camera>;

Rect Camera::pixelRect() const {
  if (targetTexture_ != nullptr)
    return {0, 0, static_cast<float>(targetTexture_->width()), static_cast<float>(targetTexture_->height())};
  const auto w = static_cast<float>(Screen::width());
  const auto h = static_cast<float>(Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty height gives 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = transform().position();
  const float halfH = orthographicSize_;
  const float halfW = orthographicSize_ * aspect();
  // Nothing can be projected with an empty view, so the point lands in the middle.
  if (halfH <= 0 || halfW <= 0) return {0.5f, 0.5f, world.z - eye.z};
  // With size 5 and aspect 2, halfW is 10, and a point 5 right of the eye gives 0.5 + 5 / 20 =
  // 0.75.
  return {0.5f + (world.x - eye.x) / (2 * halfW), 0.5f + (world.y - eye.y) / (2 * halfH), world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = transform().position();
  const float halfH = orthographicSize_;
  const float halfW = orthographicSize_ * aspect();
  return {eye.x + (viewport.x - 0.5f) * 2 * halfW, eye.y + (viewport.y - 0.5f) * 2 * halfH,
          eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  const float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  const float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

std::vector<Renderer*> Camera::VisibleRenderers() const {
  std::vector<Renderer*> shown;
  const auto& active = Renderer::Active();
  shown.reserve(active.size());
  for (Renderer* r : active) {
    if (LayerInMask(r->gameObject().layer(), cullingMask_)) shown.push_back(r);
  }
  std::sort(shown.begin(), shown.end(), [](const Renderer* a, const Renderer* b) {
    if (a->sortingLayerValue() != b->sortingLayerValue())
      return a->sortingLayerValue() < b->sortingLayerValue();
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    // std::sort leaves equal elements in no set order, so the enable serial breaks ties.
    return a->enableSerial() < b->enableSerial();
  });
  return shown;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = Cameras::Live();
  // Live returns cameras in the order they were enabled; the stable sort keeps that order among
  // equal depths, which also decides which one main returns.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

Camera* Camera::main() {
  for (Camera* c : allCameras()) {
    if (c->targetTexture() == nullptr) return c;
  }
  return nullptr;
}

void Camera::OnEnable() { Cameras::Add(this); }
void Camera::OnDisable() { Cameras::Remove(this); }

}  // namespace engine
