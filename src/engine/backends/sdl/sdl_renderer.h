#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/sdl_context.h"
#include "engine/backends/sdl/sdl_fonts.h"
#include "engine/backends/sdl/sdl_triangle_raster.h"
#include "engine/backends/sdl/sdl_types.h"
#include "engine/render_view.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;

namespace engine::sdl {

class SdlMagnifiedTiles;

// 2D drawing on an SDL renderer: filled rectangles, pictures by name from the art folder
// (stretched, nine-sliced, rotated, cut), and text in the DejaVu faces. Used by the sprites
// and by the interface toolkit; it reads nothing of the game.
class SdlRenderer {
 public:
  // A hardware renderer for the window, or the software one when no hardware renderer can
  // be made (or preferSoftware is set). Throws InvalidOperationException when neither works.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, std::string artFolder,
                                                bool preferSoftware);
  // A software renderer onto a surface of its own, for screenshots without a window.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, std::string artFolder);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool IsSoftware() const { return software_; }
  SizeI OutputSize() const;

  void Clear(Rgba color);
  void FillRect(const RectF& rect, Rgba color);
  // The picture content/art/<name>.png; null when missing (one console error per name).
  SDL_Texture* Texture(const std::string& name);
  SizeI TextureSize(SDL_Texture* texture) const;
  // Draws `source` of the texture (all of it when empty) into `dest`, tinted, turned by
  // `angle` degrees clockwise about the rectangle's centre.
  void DrawTexture(SDL_Texture* texture, const std::optional<RectF>& source, const RectF& dest, Rgba tint,
                   double angle = 0.0);
  // Nine-slice: the corners keep `border` pixels of the picture at `border` pixels on screen.
  void DrawSliced(SDL_Texture* texture, const RectF& dest, float border, Rgba tint);
  // Text with its top-left corner at (x, y); returns its size.
  SizeI DrawText(std::string_view text, const FontStyle& style, float x, float y, Rgba color);
  SizeI MeasureText(std::string_view text, const FontStyle& style);
  // Height of one line of the face at that size.
  int LineHeight(const FontStyle& style);

  // Triangles over the texture (none: plain colour), blended onto what is below.
  void DrawGeometry(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                    const std::vector<int>& indices, RenderView::Blend blend);
  // A texture drawing can target, kept under `name` for Texture() and remade when the size
  // changes. Null (with a console error) when the renderer cannot make one.
  SDL_Texture* RenderTarget(const std::string& name, SizeI size);
  // A picture made in memory (RGBA bytes, row by row), kept under `name`.
  SDL_Texture* AddTexture(const std::string& name, SizeI size, const std::vector<std::uint8_t>& rgba);
  // Later drawing goes into the texture (null: the output).
  void SetTarget(SDL_Texture* target);
  SDL_Renderer* handle() const { return renderer_; }

  // Limits drawing to the rectangle; none draws everywhere.
  void SetClip(const std::optional<RectF>& clip);

  void Present();
  // The current output as RGBA bytes, row by row.
  std::vector<std::uint8_t> ReadPixels();
  // Writes the current output as a PNG file; false (with a console error) on failure.
  bool SavePng(const std::string& path);

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, std::uint32_t outputFormat, std::string artFolder,
              bool software);
  struct TextEntry;
  struct ScaledEntry;
  struct Picture;
  SDL_Texture* TextTexture(std::string_view text, const FontStyle& style, Rgba color, SizeI& size);
  // Copies the texels `src` of a picture into `dest`, tinted, the way the renderer copies them,
  // through the picture's copies below where those give the same pixels faster; opaque texels
  // drawn opaque go unblended. `flip` and `blend` hold SDL_RendererFlip and SDL_BlendMode values.
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dest, int flip, int blend,
            const SDL_Color& tint);
  // A texture of the format and size whose pixels `fill` writes; null when that fails.
  SDL_Texture* MadeTexture(std::uint32_t format, int w, int h, const std::function<bool(SDL_Surface*)>& fill);
  // The opaque picture in the pixel format of the current output (the picture itself when
  // it has that format already or no twin can be made).
  SDL_Texture* OpaqueInOutput(SDL_Texture* texture);
  // The texels `src` of a picture scaled to w x h, kept for the next frames; null where a
  // kept copy would not give the pixels of a fresh one.
  SDL_Texture* Scaled(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
  // Whether the texels `r` of a loaded picture are all fully opaque.
  bool Opaque(SDL_Texture* texture, const SDL_Rect& r) const;
  // Destroys a texture and everything kept for it.
  void Forget(SDL_Texture* texture);

  std::shared_ptr<SdlContext> context_;
  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  // Pixel format of the window or surface drawn on when no texture is the target.
  std::uint32_t outputFormat_;
  std::string artFolder_;
  bool software_;
  SdlFonts fonts_;
  SdlTriangleRaster raster_;
  std::map<std::string, SDL_Texture*> textures_;
  // Pictures loaded from the art folder.
  std::map<SDL_Texture*, Picture> pictures_;
  std::map<std::pair<SDL_Texture*, std::uint32_t>, SDL_Texture*> opaqueTwins_;
  std::list<ScaledEntry> scaled_;
  std::size_t scaledBytes_ = 0;
  std::list<TextEntry> textCache_;
  std::unique_ptr<SdlMagnifiedTiles> tiles_;
};

}  // namespace engine::sdl
