/*
 * Darkens a finished scene by multiplying it with a light map. Apply fills the map with dimmed
 * ambient light and adds each light that reaches the view. A light near a collider is first drawn
 * alone in a second target, where DrawShadows blacks out the parts it cannot reach, and that
 * picture is then added to the map.
 */
#include "engine/backends/sdl/sdl_lighting.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/light_2d.h"
#include "engine/light_collider_2d.h"
#include "engine/lighting_2d.h"
#include "engine/transform.h"

namespace engine::sdl {

namespace {

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// Compares the square around the light with the view's rectangle. A light just off a corner may
// pass without touching the view, which costs a draw but changes no pixel.
bool Reaches(const Light2D& light, const RenderView& view) {
  const Vector2 c = Flat(light.transform().position());
  const Vector2 lo = view.worldMin();
  const Vector2 hi = view.worldMax();
  return c.x + light.radius >= lo.x && c.x - light.radius <= hi.x && c.y + light.radius >= lo.y &&
         c.y - light.radius <= hi.y;
}

// Looks at the outline's corners only, and compares squares to avoid a root.
bool Near(const LightCollider2D& collider, Vector2 centre, float radius) {
  for (const Vector2& p : collider.WorldOutline()) {
    if ((p - centre).sqrMagnitude() <= radius * radius) return true;
  }
  return false;
}

}  // namespace

// Once the map is drawn, the scene is the render target on return; the early returns leave the
// target as it was.
void SdlLighting::Apply(SDL_Texture* scene, const RenderView& view, std::uint32_t cullingMask) {
  const float darkness = Lighting2D::darkness();
  if (darkness <= 0 || scene == nullptr) return;
  const Vector2 size = view.targetSize();
  const SizeI pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
  // The size is part of the name, so views of different sizes ask for different targets.
  SDL_Texture* map = renderer_.RenderTarget(
      "@lightmap-" + std::to_string(pixels.w) + "x" + std::to_string(pixels.h), pixels);
  if (map == nullptr) return;
  renderer_.SetTarget(map);
  const Color ambient = Lighting2D::ambientColor();
  // With white ambient light and darkness 0.75, the map starts at 0.25, and an unlit scene value
  // of 200 ends up at 50.
  const float base = 1 - darkness;
  const Color unlit{ambient.r * base, ambient.g * base, ambient.b * base, 1};
  renderer_.Clear({unlit.R8(), unlit.G8(), unlit.B8(), 255});

  const auto colliders = LightCollider2D::Active();
  for (const Light2D* light : Light2D::Active()) {
    // A light on a layer outside the culling mask adds nothing to this view.
    if (light->intensity <= 0 || light->radius <= 0 || !LayerInMask(light->gameObject().layer(), cullingMask))
      continue;
    if (!Reaches(*light, view)) continue;
    const Vector2 centre = Flat(light->transform().position());
    const bool shadowed = std::any_of(colliders.begin(), colliders.end(), [&](const LightCollider2D* c) {
      return Near(*c, centre, light->radius);
    });
    if (!shadowed) {
      DrawLight(*light, view, RenderView::Blend::Additive);
      continue;
    }
    // The light alone first, its shadows cut out, then added to the map.
    SDL_Texture* one = renderer_.RenderTarget(
        "@lightone-" + std::to_string(pixels.w) + "x" + std::to_string(pixels.h), pixels);
    if (one == nullptr) continue;
    renderer_.SetTarget(one);
    // Wipes the light drawn here before. Black also adds nothing, so the copy leaves the map
    // unchanged outside this light.
    renderer_.Clear({0, 0, 0, 255});
    DrawLight(*light, view, RenderView::Blend::Additive);
    // Drawn into the light's own target, since black painted straight on the map would erase the
    // ambient light and the other lights as well.
    DrawShadows(*light, view);
    renderer_.SetTarget(map);
    SDL_SetTextureBlendMode(one, SDL_BLENDMODE_ADD);
    SDL_RenderCopy(renderer_.handle(), one, nullptr, nullptr);
  }
  renderer_.SetTarget(scene);
  // Multiplies target by map: a map value of 1 keeps the scene's colour and 0 makes it black.
  SDL_SetTextureBlendMode(map, SDL_BLENDMODE_MOD);
  SDL_RenderCopy(renderer_.handle(), map, nullptr, nullptr);
  // The blend mode stays with the texture, so it is put back for its next use.
  SDL_SetTextureBlendMode(map, SDL_BLENDMODE_BLEND);
}

void SdlLighting::DrawLight(const Light2D& light, const RenderView& view, RenderView::Blend blend) {
  const Vector2 centre = view.ToPixels(light.transform().position());
  const float r = light.radius * view.pixelsPerUnit();
  // Intensity above 1 brightens the colour, 0.5 at intensity 2 giving 1; a negative one counts as
  // 0.
  const float k = std::max(0.0f, light.intensity);
  const Color lit{light.color.r * k, light.color.g * k, light.color.b * k, 1};
  // The light's sprite, or the round falloff the world renderer provides.
  const bool shaped = light.sprite != nullptr && !light.sprite->isPlaceholder();
  SDL_Texture* texture = renderer_.Texture(shaped ? light.sprite->texture() : "@light");
  // A square around the centre, drawn as two triangles: a radius of 3 units at 100 pixels per unit
  // makes it 600 pixels wide.
  const std::vector<Vertex> vertices{{{centre.x - r, centre.y - r}, lit, {0, 0}},
                                     {{centre.x + r, centre.y - r}, lit, {1, 0}},
                                     {{centre.x + r, centre.y + r}, lit, {1, 1}},
                                     {{centre.x - r, centre.y + r}, lit, {0, 1}}};
  renderer_.DrawGeometry(texture, vertices, {0, 1, 2, 0, 2, 3}, blend);
}

void SdlLighting::DrawShadows(const Light2D& light, const RenderView& view) {
  const Vector2 centre = Flat(light.transform().position());
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  const Color dark{0, 0, 0, 1};
  for (const LightCollider2D* collider : LightCollider2D::Active()) {
    const auto outline = collider->WorldOutline();
    if (!Near(*collider, centre, light.radius)) continue;
    // Each edge throws a quad away from the light, past the light's reach.
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vector2 a = outline[i];
      // The modulo joins the last corner to the first and closes the outline.
      const Vector2 b = outline[(i + 1) % outline.size()];
      auto away = [&](Vector2 p) {
        const Vector2 d = p - centre;
        // The floor avoids dividing by zero for a corner right on the light. Otherwise the corner
        // moves two radii outwards: with the light at the origin and radius 5, (3, 0) goes to (13,
        // 0).
        const float len = std::max(d.magnitude(), 1e-4f);
        return p + d * (2 * light.radius / len);
      };
      // All quads share one vertex list, so indices count from the quad's first vertex: the second
      // quad uses 4, 5, 6 and 4, 6, 7.
      const int first = static_cast<int>(vertices.size());
      for (Vector2 p : {a, b, away(b), away(a)}) vertices.push_back({view.ToPixels(p), dark, {}});
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  // One draw covers all the shadows; they are opaque black, so overlapping quads look no darker
  // than one.
  renderer_.DrawGeometry(nullptr, vertices, indices, RenderView::Blend::Normal);
}

}  // namespace engine::sdl
