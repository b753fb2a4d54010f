/*
 * Lays out, draws and hit-tests widget trees. Render and RaycastAll both apply layouts first and
 * then send a Walker down the tree with different visitors, so drawing and hit testing share the
 * same placement and clip rules. Enabled canvases enter a process-wide registry in OnEnable and
 * leave it in OnDisable; Active filters and sorts that registry for RenderAll and for input.
 */
#include "ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "ui/canvas_group.h"
#include "ui/event_system.h"
#include "ui/graphic.h"
#include "ui/layout_controller.h"
#include "ui/rect_mask.h"
#include "ui/rect_transform.h"

namespace ui {

namespace {

std::vector<engine::Ref<Canvas>>& Registry() {
  static std::vector<engine::Ref<Canvas>> canvases;
  return canvases;
}

// An object's layouts run before those of its children, so inner layouts see what the outer ones
// have set. An inactive object ends the descent for its whole subtree.
void ApplyLayouts(const engine::GameObject& go) {
  if (!go.activeSelf()) return;
  for (auto* layout : go.GetComponents<LayoutController>()) {
    // A layout that is not a Behaviour has no enabled flag and is applied.
    auto* behaviour = dynamic_cast<engine::Behaviour*>(layout);
    if (behaviour == nullptr || behaviour->enabled()) layout->ApplyLayout();
  }
  const auto& t = go.transform();
  for (std::size_t i = 0; i < t.childCount(); ++i) ApplyLayouts(t.GetChild(i).gameObject());
}

float GroupAlpha(const engine::GameObject& go, float alpha, bool& blocks) {
  for (auto* group : go.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    blocks = blocks && group->blocksRaycasts;
  }
  return alpha;
}

// Flipping y turns the rectangle's top edge into the screen y: with scale 2 and screen height
// 1000, y 100 and height 50 give 1000 - 300 = 700.
Rect CanvasToScreen(const Rect& r, float scale, float screenHeight) {
  return {r.x * scale, screenHeight - (r.y + r.height) * scale, r.width * scale, r.height * scale};
}

// Places each widget once from its parent's placement on the way down.
struct Walker {
  float scale;
  float screenHeight;

  // alpha and blocks are passed by value, so a group affects its own object and descendants but
  // not siblings. Graphics are visited before children, which therefore draw on top.
  template <class Visit>
  void Walk(const engine::GameObject& go, const RectTransform::Placement& parent, float alpha, bool blocks,
            const Rect* clip, Visit&& visit) const {
    if (!go.activeSelf()) return;
    alpha = GroupAlpha(go, alpha, blocks);
    const auto* rt = go.GetComponent<RectTransform>();
    // Children of an object without a rectangle are placed as if at the root.
    RectTransform::Placement placed;
    Rect screen;
    if (rt != nullptr) {
      placed = rt->PlacedIn(parent);
      screen = CanvasToScreen(placed.world, scale, screenHeight);
      for (auto* graphic : go.GetComponents<Graphic>()) {
        if (graphic->enabled()) visit(*graphic, screen, alpha, blocks, clip);
      }
    }
    // Lives in this call's frame; children get a pointer to it only during the recursion below, so
    // it stays valid for them.
    Rect ownClip;
    const Rect* childClip = clip;
    auto* mask = go.GetComponent<RectMask>();
    if (mask != nullptr && mask->enabled() && rt != nullptr) {
      // A nested mask can only narrow the clip. The object's own graphics were visited above with
      // the outer clip, so a mask cuts its children, not itself.
      ownClip = clip != nullptr ? Rect::Intersect(screen, *clip) : screen;
      childClip = &ownClip;
      visit.Push(ownClip);
    }
    const auto& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
      Walk(t.GetChild(i).gameObject(), placed, alpha, blocks, childClip, visit);
    // The pointers differ only when this level pushed a clip, which keeps pushes and pops
    // balanced.
    if (childClip != clip) visit.Pop();
  }
};

struct DrawVisit {
  Graphics& graphics;
  float scale;
  // The clip argument is unused because Push and Pop have already given it to graphics.
  void operator()(Graphic& graphic, const Rect& screen, float alpha, bool, const Rect*) const {
    if (alpha > 0.0f) graphic.Draw(graphics, screen, alpha, scale);
  }
  void Push(const Rect& clip) const { graphics.PushClip(clip); }
  void Pop() const { graphics.PopClip(); }
};

struct HitVisit {
  Vector2 point;
  std::vector<engine::GameObject*>& hits;
  void operator()(Graphic& graphic, const Rect& screen, float, bool blocks, const Rect* clip) const {
    // Opacity plays no part here, so a see-through graphic can still take hits.
    if (!blocks || !graphic.raycastTarget) return;
    if (clip != nullptr && !clip->Contains(point)) return;
    if (screen.Contains(point)) hits.push_back(&graphic.gameObject());
  }
  void Push(const Rect&) const {}
  void Pop() const {}
};

}  // namespace

Vector2 Canvas::ScreenSize(Vector2 fallback) {
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  if (w > 0 && h > 0) return {static_cast<float>(w), static_cast<float>(h)};
  return fallback;
}

float Canvas::scaleFactor() const {
  const Vector2 screen = ScreenSize(referenceResolution);
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms lets opposite changes cancel: double width and half height give 1 and -1,
  // which at match 0.5 make 2^0 = 1.
  return std::exp2(logW + (logH - logW) * match);
}

Vector2 Canvas::size() const {
  const Vector2 screen = ScreenSize(referenceResolution);
  const float scale = scaleFactor();
  return {screen.x / scale, screen.y / scale};
}

Rect Canvas::ToScreen(const Rect& r) const {
  return CanvasToScreen(r, scaleFactor(), ScreenSize(referenceResolution).y);
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const {
  const float scale = scaleFactor();
  return {p.x / scale, p.y / scale};
}

void Canvas::Render(Graphics& graphics) {
  if (!isActiveAndEnabled()) return;
  ApplyLayouts(gameObject());
  const float scale = scaleFactor();
  Walker{scale, ScreenSize(referenceResolution).y}.Walk(gameObject(), {}, 1.0f, true, nullptr,
                                                        DrawVisit{graphics, scale});
}

std::vector<engine::GameObject*> Canvas::RaycastAll(Vector2 screenPosition) const {
  std::vector<engine::GameObject*> hits;
  if (!isActiveAndEnabled()) return hits;
  ApplyLayouts(gameObject());
  const Vector2 screen = ScreenSize(referenceResolution);
  // Input has its origin at the bottom left, while the walker's rectangles are y down, so the
  // point is flipped to match them.
  const Vector2 point{screenPosition.x, screen.y - screenPosition.y};
  Walker{scaleFactor(), screen.y}.Walk(gameObject(), {}, 1.0f, true, nullptr, HitVisit{point, hits});
  // Hits were collected in drawing order; reversing puts the last drawn, topmost one first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

std::vector<Canvas*> Canvas::Active() {
  auto& registry = Registry();
  // References that have become null must go first, as the loop below dereferences each entry.
  std::erase_if(registry, [](const engine::Ref<Canvas>& c) { return c == nullptr; });
  std::vector<Canvas*> canvases;
  for (const auto& c : registry) {
    if (c->isActiveAndEnabled()) canvases.push_back(c.Get());
  }
  // A stable sort keeps canvases with equal sortingOrder in the order they were registered.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

void Canvas::RenderAll(Graphics& graphics) {
  for (Canvas* canvas : Active()) canvas->Render(graphics);
}

void Canvas::OnEnable() {
  // Any canvas being enabled is enough to start input handling; repeated calls do nothing.
  EventSystem::EnsureHooked();
  auto& registry = Registry();
  const engine::Ref<Canvas> self(this);
  // A second entry for the same canvas would draw it twice per RenderAll.
  if (std::find(registry.begin(), registry.end(), self) == registry.end()) registry.push_back(self);
}

void Canvas::OnDisable() {
  auto& registry = Registry();
  const engine::Ref<Canvas> self(this);
  std::erase(registry, self);
}

// The rectangle is added here, so callers can dereference GetComponent<RectTransform>() on the
// result without a check.
engine::GameObject& CreateUiObject(std::string name, engine::GameObject* parent) {
  auto& go = engine::GameObject::Create(std::move(name), parent != nullptr ? &parent->transform() : nullptr);
  go.AddComponent<RectTransform>();
  return go;
}

}  // namespace ui
