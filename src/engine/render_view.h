#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/vector2.h"
#include "engine/vector3.h"

namespace engine {

// One corner of a drawn triangle: target pixels (y down), colour, picture coordinates in
// [0, 1] (y down).
struct Vertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

struct ViewText {
  int size = 24;
  bool bold = false;
  bool italic = false;
};

// A camera's drawing pass as the renderers see it: where world points land on the target,
// and the primitives to draw there. The SDL backend draws them; tests may record them.
class RenderView {
 public:
  enum class Blend { Normal, Additive, Multiply };

  RenderView(Vector2 cameraPosition, float orthographicSize, Vector2 targetSize);
  virtual ~RenderView() = default;

  Vector2 targetSize() const { return targetSize_; }
  // Target pixels per world unit.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector2 ToPixels(Vector3 world) const;
  // The world rectangle the target shows, for culling: min corner and max corner.
  Vector2 worldMin() const;
  Vector2 worldMax() const;
  // Seconds of game time, for what moves on its own (fog).
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }

  // Triangles over a picture by name (none: plain colour). A picture that cannot be found
  // draws its triangles magenta.
  virtual void DrawGeometry(const std::string& texture, const std::vector<Vertex>& vertices,
                            const std::vector<int>& indices, Blend blend) = 0;
  // Pixel size of a picture; zero when unknown.
  virtual Vector2 TextureSize(const std::string& texture) = 0;
  virtual void DrawText(std::string_view text, const ViewText& style, Vector2 topLeft, Color color) = 0;
  virtual Vector2 MeasureText(std::string_view text, const ViewText& style) = 0;
  virtual float LineHeight(const ViewText& style) = 0;

 private:
  Vector2 cameraPosition_;
  Vector2 targetSize_;
  float pixelsPerUnit_;
  float time_ = 0;
};

}  // namespace engine
