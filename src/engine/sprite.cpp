/*
 * Makes immutable sprites from picture names and keeps those from Load in a cache. Load and Create
 * read only the picture's header for its size, and fall back to a placeholder with a made-up size
 * when that fails; ForTexture takes the size from its caller and reads no file. The cache, the art
 * folder and the names already reported share one store, so changing the folder clears the other
 * two.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/console.h"

namespace engine {

namespace {

struct SpriteStore {
  std::string artFolder = "content/art";
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loaded;
  // Shared by Load and Create: a name reported by one is not reported again by the other until
  // ClearCache.
  std::set<std::string, std::less<>> reported;
};

SpriteStore& Store() {
  static SpriteStore store;
  return store;
}

// Names are content names, never paths: nothing outside the art folder is read.
bool IsPictureName(std::string_view name) {
  // Two dots in a row are refused wherever they stand, so "a..b" fails while "a.b" passes.
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

// Width and height from a PNG's header, without decoding it, so sprites measure headless.
std::optional<Vector2> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A PNG starts with an 8-byte signature, then the IHDR chunk: length at byte 8, type at 12,
  // width at 16 and height at 20. These 24 bytes are enough; a shorter file counts as missing.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  auto u32 = [&](int at) {
    // PNG numbers are big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300. Each byte is widened to
    // unsigned before the shift, so a high top byte can't overflow an int.
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
           (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
  };
  const std::uint32_t w = u32(16);
  const std::uint32_t h = u32(20);
  // A zero size would later be a divisor when drawing turns pixels into texture coordinates.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
  return Vector2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vector2> PictureSize(std::string_view texture) {
  if (!IsPictureName(texture)) return std::nullopt;
  return PngSize(Store().artFolder + "/" + std::string(texture) + ".png");
}

void ReportMissing(std::string_view name, std::string_view why) {
  auto& reported = Store().reported;
  if (reported.contains(name)) return;
  reported.emplace(name);
  Console::Error("Sprite picture missing: " + std::string(name) + " (" + std::string(why) +
                 "); drawn as a placeholder");
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(std::string_view name) {
  auto& store = Store();
  // Placeholders are cached too, so a picture added to the folder later is found only after
  // ClearCache.
  if (auto it = store.loaded.find(name); it != store.loaded.end()) return it->second;
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = std::string(name);
  sprite->texture_ = std::string(name);
  const auto size = PictureSize(name);
  if (size) {
    sprite->textureSize_ = *size;
  } else {
    ReportMissing(name, IsPictureName(name) ? store.artFolder + "/" + std::string(name) + ".png"
                                            : "not a picture name");
    sprite->placeholder_ = true;
    sprite->textureSize_ = {32, 32};
  }
  sprite->rect_ = {0, 0, sprite->textureSize_.x, sprite->textureSize_.y};
  sprite->pivot_ = {sprite->textureSize_.x / 2, sprite->textureSize_.y / 2};
  store.loaded.emplace(sprite->name_, sprite);
  return sprite;
}

// Not cached: each call reads the header again and returns a new sprite, even for the same name.
std::shared_ptr<const Sprite> Sprite::Create(std::string name, std::string texture, Rect region,
                                             Vector2 pivot, float pixelsPerUnit, SpriteBorder border) {
  std::shared_ptr<Sprite> sprite(new Sprite());
  const auto size = PictureSize(texture);
  if (size) {
    sprite->textureSize_ = *size;
  } else {
    ReportMissing(texture, IsPictureName(texture) ? "no such picture" : "not a picture name");
    sprite->placeholder_ = true;
    // Just large enough to hold the region, so its texture coordinates stay within 1: a region at
    // (32, 0) of 16 by 16 gives 48 by 16.
    sprite->textureSize_ = {region.x + region.width, region.y + region.height};
  }
  sprite->name_ = std::move(name);
  sprite->texture_ = std::move(texture);
  sprite->rect_ = region;
  // From a fraction to pixels of the region: (0.5, 0) on 16 by 32 becomes (8, 0).
  sprite->pivot_ = {pivot.x * region.width, pivot.y * region.height};
  // Zero or negative would break size(), which divides by it.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  sprite->border_ = border;
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::ForTexture(std::string name, std::string texture, Vector2 textureSize,
                                                 float pixelsPerUnit) {
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = std::move(name);
  sprite->texture_ = std::move(texture);
  sprite->textureSize_ = textureSize;
  sprite->rect_ = {0, 0, textureSize.x, textureSize.y};
  sprite->pivot_ = {textureSize.x / 2, textureSize.y / 2};
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  return sprite;
}

void Sprite::SetArtFolder(std::string folder) {
  Store().artFolder = std::move(folder);
  // Cached sizes came from the old folder. Sprites already handed out live on through their shared
  // pointers, unchanged.
  ClearCache();
}

const std::string& Sprite::ArtFolder() { return Store().artFolder; }

void Sprite::ClearCache() {
  Store().loaded.clear();
  Store().reported.clear();
}

Vector2 Sprite::normalizedPivot() const {
  // An empty region has no pixels to divide by, so its pivot counts as the middle.
  return {rect_.width > 0 ? pivot_.x / rect_.width : 0.5f, rect_.height > 0 ? pivot_.y / rect_.height : 0.5f};
}

}  // namespace engine
