#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;

namespace engine::sdl {

// Copies of a picture magnified beyond the output (a map's ground under a camera) drawn from
// tiles of the magnified picture, kept at the size it is drawn at. A camera that moves only
// uncovers new tiles instead of scaling the whole view again every frame; a new zoom makes new
// tiles. Each tile holds the pixels the renderer's own linear scaling of the whole picture
// gives there, so tiles meet without seams and the copy is the renderer's own, placed at the
// whole pixel it would place it at.
//
// Takes software copies that are upright, magnified both ways, larger than a quarter of the
// output, whose texels are whole and at least two each way, from a picture of 4-byte pixels,
// and that cross the output's edge (there the renderer scales the whole picture before it cuts
// it to the view, as the tiles do).
class SdlMagnifiedTiles {
 public:
  // Side of a tile in output pixels.
  static constexpr int kTileSize = 256;

  explicit SdlMagnifiedTiles(SDL_Renderer* renderer);
  ~SdlMagnifiedTiles();
  SdlMagnifiedTiles(const SdlMagnifiedTiles&) = delete;
  SdlMagnifiedTiles& operator=(const SdlMagnifiedTiles&) = delete;

  // Copies the texels `texels` of `texture`, whose pixels `pixels` holds, into `dest` with the
  // SDL_BlendMode `blend` and the tint, as the renderer would. False, drawing nothing, when it
  // does not take the copy. `outputFormat` is the pixel format drawn on when no texture is
  // the target.
  bool Copy(SDL_Texture* texture, SDL_Surface* pixels, const SDL_FRect& texels, const SDL_FRect& dest,
            int blend, const SDL_Color& tint, std::uint32_t outputFormat);
  // Drops the tiles made from the texture.
  void Forget(SDL_Texture* texture);

 private:
  struct Tile;
  struct Key;
  SDL_Texture* Made(SDL_Surface* pixels, const Key& key, std::uint32_t opaqueFormat, bool& opaque);

  SDL_Renderer* renderer_;
  // Most recently drawn first.
  std::list<Tile> tiles_;
  std::size_t bytes_ = 0;
};

}  // namespace engine::sdl
