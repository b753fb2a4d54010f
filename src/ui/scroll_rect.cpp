/*
 * Moves a content rectangle by changing its anchoredPosition, in answer to drags, to a glide after
 * a drag, or to a requested normalized position. Drag events pass pointer movement through
 * MoveContent, which clamps it, and add up what was really applied. LateUpdate turns that sum into
 * a velocity while the drag lasts and, once it has ended, feeds the velocity back through
 * MoveContent. Rectangles are compared in world units, so a shift is divided by the content's
 * world scale before it is stored.
 */
#include "ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/object_map.h"
#include "engine/time.h"
#include "ui/canvas.h"

namespace ui {

namespace {
// A glide slower than this ends, since multiplying by a fraction alone would only creep towards
// zero.
constexpr float kStopSpeed = 1.0f;

// Where the content's minimum edge may lie along one axis.
void Range(float contentSize, float viewMin, float viewSize, float& low, float& high) {
  if (contentSize <= viewSize) {
    low = high = viewMin;
  } else {
    // Content 300 wide in a view 100 wide at 0 may lie from -200, where its far edge meets the
    // view's, to 0, where its near edge does.
    low = viewMin + viewSize - contentSize;
    high = viewMin;
  }
}
}  // namespace

// Null when neither rectangle exists, so callers test the result.
RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* view = View();
  RectTransform* c = content.Get();
  if (view == nullptr || c == nullptr) return {};
  const Rect v = view->WorldRect();
  const Rect r = c->WorldRect();
  // A view at 0, 100 wide, over content at -50, 300 wide, hides 200 and gives 50 / 200 = 0.25. An
  // axis with nothing hidden reports 0, which also avoids dividing by zero.
  const float hiddenX = r.width - v.width;
  const float hiddenY = r.height - v.height;
  return {hiddenX > 0 ? std::clamp((v.x - r.x) / hiddenX, 0.0f, 1.0f) : 0.0f,
          hiddenY > 0 ? std::clamp((v.y - r.y) / hiddenY, 0.0f, 1.0f) : 0.0f};
}

// Ignores the horizontal and vertical switches, leaves the velocity alone, and raises
// onValueChanged even when the content was already there.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
  RectTransform* view = View();
  RectTransform* c = content.Get();
  if (view == nullptr || c == nullptr) return;
  const Rect v = view->WorldRect();
  const Rect r = c->WorldRect();
  const Vector2 target{v.x - std::clamp(position.x, 0.0f, 1.0f) * std::max(0.0f, r.width - v.width),
                       v.y - std::clamp(position.y, 0.0f, 1.0f) * std::max(0.0f, r.height - v.height)};
  const Vector2 scale = c->WorldScale();
  c->anchoredPosition += Vector2{scale.x != 0 ? (target.x - r.x) / scale.x : 0, scale.y != 0 ? (target.y - r.y) / scale.y : 0};
  onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* view = View();
  RectTransform* c = content.Get();
  if (view == nullptr || c == nullptr) return {};
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  const Rect v = view->WorldRect();
  const Rect r = c->WorldRect();
  float lowX, highX, lowY, highY;
  Range(r.width, v.x, v.width, lowX, highX);
  Range(r.height, v.y, v.height, lowY, highY);
  // Content shorter than the view rests against the view's top.
  if (r.height <= v.height) lowY = highY = v.y + v.height - r.height;
  // The target is clamped, not the delta, so content left out of range, say after a resize, is
  // pulled back even by a zero delta or along a switched-off axis.
  const Vector2 target{std::clamp(r.x + delta.x, lowX, highX), std::clamp(r.y + delta.y, lowY, highY)};
  const Vector2 applied{target.x - r.x, target.y - r.y};
  const Vector2 scale = c->WorldScale();
  // An axis scaled to zero is left where it is, because the shift cannot be divided by its scale.
  c->anchoredPosition += Vector2{scale.x != 0 ? applied.x / scale.x : 0, scale.y != 0 ? applied.y / scale.y : 0};
  if (applied.x != 0 || applied.y != 0) onValueChanged.Invoke(normalizedPosition());
  return applied;
}

Vector2 ScrollRect::PointerInCanvas(const PointerEventData& data) const {
  if (const auto* rt = GetComponent<RectTransform>()) {
    if (Canvas* canvas = rt->RootCanvas()) return canvas->ScreenToCanvas(data.position);
  }
  return data.position;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  dragging_ = true;
  velocity_ = {};
  dragMoved_ = {};
  // From where the press began, so the content stays under the finger.
  PointerEventData start = data;
  start.position = data.pressPosition;
  lastPointer_ = PointerInCanvas(start);
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_) return;
  const Vector2 p = PointerInCanvas(data);
  dragMoved_ += MoveContent(p - lastPointer_);
  // Stored even when an edge held the content back, so reversing the drag moves the content at
  // once.
  lastPointer_ = p;
}

// The velocity stays, and LateUpdate takes it over as the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    // The drag's speed over the last frame becomes the glide's start.
    const Vector2 frameVelocity = dragMoved_ / dt;
    // Blends towards the frame's speed: with dt 0.02 the weight is 0.2, so 0 moves to 20 when the
    // frame ran at 100. Frames over 0.1 s are capped at full weight. Holding still blends in
    // zeros, so a pause before release weakens the glide.
    velocity_ = Vector2{velocity_.x + (frameVelocity.x - velocity_.x) * std::min(1.0f, dt * 10),
                        velocity_.y + (frameVelocity.y - velocity_.y) * std::min(1.0f, dt * 10)};
    dragMoved_ = {};
    return;
  }
  // This also drops a velocity given through SetVelocity.
  if (!inertia) {
    velocity_ = {};
    return;
  }
  if (velocity_.magnitude() < kStopSpeed) {
    velocity_ = {};
    return;
  }
  const Vector2 applied = MoveContent(velocity_ * dt);
  // Less than half of the wanted movement counts as blocked, which leaves room for rounding in the
  // applied part.
  const Vector2 wanted = velocity_ * dt;
  // An edge stops the glide along that axis.
  if (std::abs(applied.x) < std::abs(wanted.x) * 0.5f) velocity_.x = 0;
  if (std::abs(applied.y) < std::abs(wanted.y) * 0.5f) velocity_.y = 0;
  // The power makes the decay independent of frame rate: at 0.135, two frames of 0.5 s each keep
  // about 0.367, together 0.135.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

void ScrollRect::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(content);
  map.Remap(viewport);
}

}  // namespace ui
