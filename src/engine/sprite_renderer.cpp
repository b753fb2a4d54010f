/*
 * Turns a sprite, its transform and its material into triangles for a RenderView. Draw projects
 * the sprite's rectangle to a Quad in target pixels, works out the matching Uv, and lets the
 * shader choose which helper fills the Mesh. The helpers work in fractions of the rectangle, so
 * rotation, scale and flips are already settled in the Quad and Uv. Nothing is kept between calls;
 * the mesh is rebuilt for each draw.
 */
#include "engine/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render_view.h"
#include "engine/transform.h"

namespace engine {

namespace {

constexpr Color kPlaceholder{1, 0, 1, 1};
constexpr float kPi = 3.14159265358979f;

// Maps fractions of the drawn rectangle (x right, y up, 0..1) to target pixels.
struct Quad {
  Vector2 origin;  // pixels of fraction (0, 0)
  Vector2 axisX;   // pixels per fraction along x
  Vector2 axisY;
  Vector2 At(float fx, float fy) const { return origin + axisX * fx + axisY * fy; }
};

// Maps fractions of the rectangle to picture coordinates, flips applied.
struct Uv {
  float u0, v0, u1, v1;  // u0/v0 at fraction 0 (v grows down the picture)
  Vector2 At(float fx, float fy) const { return {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}; }
};

// Gathers vertices and the triangles that index them. Cells share no vertices, so neighbours may
// have different picture coordinates along a common edge, which Fog and Sliced need.
class Mesh {
 public:
  int Add(const Quad& quad, const Uv& uv, Color color, float fx, float fy) {
    vertices.push_back({quad.At(fx, fy), color, uv.At(fx, fy)});
    return static_cast<int>(vertices.size()) - 1;
  }
  void Rect(const Quad& q, const Uv& uv, Color c, float x0, float y0, float x1, float y1) {
    Cell(q, c, {x0, y0}, {x1, y1}, uv.At(x0, y0), uv.At(x1, y1));
  }
  // The part of the rectangle from fraction `lo` to `hi`, showing the picture from `uvLo` to `uvHi`.
  void Cell(const Quad& q, Color c, Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi) {
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({q.At(lo.x, lo.y), c, uvLo});
    vertices.push_back({q.At(hi.x, lo.y), c, {uvHi.x, uvLo.y}});
    vertices.push_back({q.At(hi.x, hi.y), c, uvHi});
    vertices.push_back({q.At(lo.x, hi.y), c, {uvLo.x, uvHi.y}});
    // Two triangles split along the lo-hi diagonal, offset by the vertices already there: a second
    // cell starts at 4 and adds 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

// A point on the edge of the unit rectangle in the direction `degrees`, clockwise from the top.
Vector2 EdgeAt(float degrees) {
  const float rad = degrees * kPi / 180.0f;
  const float dx = std::sin(rad);
  const float dy = std::cos(rad);
  // Stretches the direction until its longer component reaches half the side: 90 degrees gives (1,
  // 0.5), and 45 degrees gives the corner (1, 1).
  const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * reach, 0.5f + dy * reach};
}

// Fills the sector between two angles with a fan of triangles around the centre. An empty or
// reversed range adds nothing.
void RadialFill(Mesh& mesh, const Quad& q, const Uv& uv, Color c, float from, float to) {
  if (to <= from) return;
  std::vector<float> angles{from};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Without a point at each corner passed, a triangle would cut straight across it. From 90 to
    // 270 the angles are 90, 135, 225, 270, which makes three triangles.
    if (corner > from && corner < to) angles.push_back(corner);
  }
  angles.push_back(to);
  const int centre = mesh.Add(q, uv, c, 0.5f, 0.5f);
  int previous = -1;
  for (float a : angles) {
    const Vector2 p = EdgeAt(a);
    const int index = mesh.Add(q, uv, c, p.x, p.y);
    if (previous >= 0) mesh.indices.insert(mesh.indices.end(), {centre, previous, index});
    previous = index;
  }
}

// Scrolling noise: the tile is cut where it wraps, so no coordinate leaves [0, 1].
void Fog(Mesh& mesh, const Quad& q, Color c, float du, float dv) {
  // Keeps the fractional part, for negative scrolling too: -0.25 becomes 0.75.
  const float su = du - std::floor(du);
  const float sv = dv - std::floor(dv);
  const std::array<float, 3> xs{0, 1 - su, 1};
  const std::array<float, 3> ys{0, 1 - sv, 1};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      // With no shift along an axis its second strip has no width, so only the first is drawn.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      // Fraction f of the rectangle shows noise at f + s (wrapped).
      const float u0 = i == 0 ? su : 0, v0 = j == 0 ? sv : 0;
      // Extends the tile's mapping over the whole rectangle, as Rect expects. With su = 0.25 the
      // cut is at 0.75: the first strip shows noise 0.25 to 1, the second 0 to 0.25.
      const Uv tile{u0 - xs[i], v0 - ys[j], u0 - xs[i] + 1, v0 - ys[j] + 1};
      mesh.Rect(q, tile, c, xs[i], ys[j], xs[i + 1], ys[j + 1]);
    }
  }
}

// Cuts the rectangle into three by three cells whose border cells keep their world size while the
// middle ones stretch.
void Sliced(Mesh& mesh, const Quad& q, const Uv& uv, Color c, const Sprite& sprite, Vector2 size) {
  const SpriteBorder& b = sprite.border();
  const float ppu = sprite.pixelsPerUnit();
  const float w = sprite.rect().width, h = sprite.rect().height;
  // Border widths as fractions of the drawn size (at most half of it) and of the region.
  auto part = [](float length, float whole) { return whole > 0 ? std::min(0.5f, length / whole) : 0.0f; };
  // A left border of 10 pixels at 100 per unit is 0.1 units: on a width of 2 it takes 0.05 of the
  // drawn rectangle, while in a region 50 pixels wide it takes 0.2 of the picture.
  const std::array<float, 4> fx{0, part(b.left / ppu, size.x), 1 - part(b.right / ppu, size.x), 1};
  const std::array<float, 4> fy{0, part(b.bottom / ppu, size.y), 1 - part(b.top / ppu, size.y), 1};
  const std::array<float, 4> ux{0, part(b.left, w), 1 - part(b.right, w), 1};
  const std::array<float, 4> uy{0, part(b.bottom, h), 1 - part(b.top, h), 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // A border of zero leaves its row or column empty.
      if (fx[col + 1] <= fx[col] || fy[row + 1] <= fy[row]) continue;
      const Vector2 lo = uv.At(ux[col], uy[row]);
      const Vector2 hi = uv.At(ux[col + 1], uy[row + 1]);
      mesh.Cell(q, c, {fx[col], fy[row]}, {fx[col + 1], fy[row + 1]}, lo, hi);
    }
  }
}

}  // namespace

Vector2 SpriteRenderer::size() const {
  if (size_) return *size_;
  return sprite_ != nullptr ? sprite_->size() : Vector2{};
}

void SpriteRenderer::Draw(RenderView& view) {
  if (sprite_ == nullptr || color_.a <= 0) return;
  const Sprite& s = *sprite_;
  const Material& m = sharedMaterial();
  const bool sliced = drawMode_ == DrawMode::Sliced;
  // A size set with SetSize counts only in sliced mode.
  const Vector2 units = sliced ? size() : s.size();
  if (units.x <= 0 || units.y <= 0) return;
  // The rectangle in local units, from the pivot.
  const Vector2 pivot = s.normalizedPivot();
  const Vector2 lo{-pivot.x * units.x, -pivot.y * units.y};
  const Transform& t = transform();
  // Three corners are enough: the two edges from the first carry rotation and scale, and Quad::At
  // derives the fourth corner from them.
  const Vector3 o = t.TransformPoint(Vector3(lo.x, lo.y));
  const Vector3 ex = t.TransformPoint(Vector3(lo.x + units.x, lo.y));
  const Vector3 ey = t.TransformPoint(Vector3(lo.x, lo.y + units.y));
  const Vector2 p0 = view.ToPixels(o);
  const Quad q{p0, view.ToPixels(ex) - p0, view.ToPixels(ey) - p0};
  // Off the target: nothing to draw.
  const Vector2 p3 = q.At(1, 1);
  const Vector2 target = view.targetSize();
  const std::array<Vector2, 4> corners{p0, q.At(1, 0), q.At(0, 1), p3};
  // The bounding box of all four corners is tested, since after a rotation or mirroring any of
  // them can be the outermost.
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x), minY = std::min(minY, c.y),
    maxY = std::max(maxY, c.y);
  }
  if (maxX < 0 || maxY < 0 || minX > target.x || minY > target.y) return;

  const Vector2 tex = s.textureSize();
  // v runs down the picture while fractions run up, so v0 is the region's lower edge. A region at
  // (32, 0) of 16 by 32 in a 64 by 64 picture gives u 0.5 to 0.75 and v 0.5 to 0.
  Uv uv{s.rect().x / tex.x, (s.rect().y + s.rect().height) / tex.y, (s.rect().x + s.rect().width) / tex.x,
        s.rect().y / tex.y};
  if (flipX_) std::swap(uv.u0, uv.u1);
  if (flipY_) std::swap(uv.v0, uv.v1);
  const bool placeholder = s.isPlaceholder();
  // The placeholder ignores the tint but keeps its alpha, so a faded sprite stays faded.
  const Color c = placeholder ? kPlaceholder.WithAlpha(color_.a) : color_;
  const std::string& texture = placeholder ? std::string() : s.texture();

  Mesh mesh;
  std::string drawn = texture;
  RenderView::Blend blend = RenderView::Blend::Normal;
  switch (m.shader()) {
    case Material::Shader::RadialFill:
      // The second arc is measured back from the full turn: arcs of 90 and 90 fill 90 to 270, and
      // arcs that add up to 360 or more fill nothing.
      RadialFill(mesh, q, uv, c, m.GetFloat("_Arc1"), 360.0f - m.GetFloat("_Arc2"));
      break;
    case Material::Shader::Fog: {
      const float density = std::clamp(m.GetFloat("_Density", 1.0f), 0.0f, 1.0f);
      // Fog draws the noise texture in place of the sprite's picture; the sprite still sets the
      // rectangle and its colour.
      drawn = "@noise";
      Fog(mesh, q, c.WithAlpha(c.a * density), view.time() * m.GetFloat("_Speed"),
          view.time() * m.GetFloat("_VSpeed"));
      break;
    }
    case Material::Shader::Additive:
      blend = RenderView::Blend::Additive;
      // Additive differs from Sprite only in blending, so both share the geometry below.
      [[fallthrough]];
    case Material::Shader::Sprite:
      if (sliced && !s.border().IsEmpty()) {
        Sliced(mesh, q, uv, c, s, units);
      } else {
        mesh.Rect(q, uv, c, 0, 0, 1, 1);
      }
      break;
  }
  // A radial fill with nothing left to show leaves the mesh empty.
  if (!mesh.indices.empty()) view.DrawGeometry(drawn, mesh.vertices, mesh.indices, blend);
}

}  // namespace engine
