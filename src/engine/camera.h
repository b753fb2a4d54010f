#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/rect.h"
#include "engine/render_texture.h"
#include "engine/vector3.h"

namespace engine {

class Renderer;

// An orthographic camera looking down the z axis: `orthographicSize` is half the height it
// shows, in world units. Cameras draw lowest depth first, each into its render texture or
// into its rectangle of the screen; the interface canvases are drawn above them all.
class Camera : public Behaviour {
 public:
  enum class ClearFlags { SolidColor, Nothing };

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  ClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
  // Bit n set: objects on layer n are drawn.
  std::uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  // The part of the screen drawn into, as fractions (origin bottom left).
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& rect) { rect_ = rect; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  // Pixels drawn into: the render texture, or the camera's rectangle of the screen.
  Rect pixelRect() const;
  float aspect() const;

  // Viewport points: (0, 0) bottom left, (1, 1) top right; z is the distance in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // Screen points are pixels with the origin at the bottom left, as input reports them.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // The renderers this camera draws, in drawing order: culled by layer and by what the
  // camera shows is left to the renderers.
  std::vector<Renderer*> VisibleRenderers() const;

  // Enabled cameras, lowest depth first.
  static std::vector<Camera*> allCameras();
  // The first of them that draws to the screen; null when none.
  static Camera* main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5.0f;
  float depth_ = 0;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
  ClearFlags clearFlags_ = ClearFlags::SolidColor;
  std::uint32_t cullingMask_ = 0xffffffffu;
  Rect rect_{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> targetTexture_;
};

// Whether `layer` (0 to 31) is in `mask`.
inline bool LayerInMask(int layer, std::uint32_t mask) {
  return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

}  // namespace engine
