#pragma once

#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/render_view.h"

namespace engine::sdl {

// A camera pass drawn by the SDL renderer. Geometry over the same texture and blend is
// gathered and sent in one call; Flush sends what is pending.
class SdlView final : public RenderView {
 public:
  SdlView(SdlRenderer& renderer, Vector2 cameraPosition, float orthographicSize, Vector2 targetSize);
  ~SdlView() override { Flush(); }
  SdlView(const SdlView&) = delete;
  SdlView& operator=(const SdlView&) = delete;

  void DrawGeometry(const std::string& texture, const std::vector<Vertex>& vertices,
                    const std::vector<int>& indices, Blend blend) override;
  Vector2 TextureSize(const std::string& texture) override;
  void DrawText(std::string_view text, const ViewText& style, Vector2 topLeft, Color color) override;
  Vector2 MeasureText(std::string_view text, const ViewText& style) override;
  float LineHeight(const ViewText& style) override;
  void Flush();

 private:
  SdlRenderer& renderer_;
  std::string texture_;
  Blend blend_ = Blend::Normal;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::sdl
