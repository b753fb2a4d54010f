/*
 * Turns mouse, touch and keyboard input into handler calls on widgets. Once EnsureHooked has
 * registered it, Update reads the engine's input and feeds PointerDown, PointerMove and PointerUp.
 * PointerDown fixes the targets of a press in a per-pointer state, which moves consult and
 * PointerUp removes. Text and keys go to the one selected object. Pointers and selection are
 * process-wide state that Reset clears.
 */
#include "ui/event_system.h"

#include <map>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "ui/canvas.h"
#include "ui/pointer_handlers.h"

namespace ui {

namespace {

// One press, from down to up. Targets are found once at the press and tested for null again at
// each send.
struct PointerState {
  PointerEventData data;
  engine::Ref<engine::GameObject> clickTarget;  // object carrying the click handler
  engine::Ref<engine::GameObject> dragTarget;
  engine::Ref<engine::GameObject> downTarget;
  // Turned off when a drag goes to a widget other than the pressed one.
  bool eligibleForClick = true;
};

std::map<int, PointerState>& Pointers() {
  static std::map<int, PointerState> pointers;
  return pointers;
}

engine::Ref<engine::GameObject>& Selected() {
  static engine::Ref<engine::GameObject> selected;
  return selected;
}

// A handler that is not a Behaviour, or not a component at all, has no enabled state and counts as
// usable.
bool Usable(const engine::Component* component) {
  const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
  return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// The nearest object at or above `start` with an enabled handler of type H.
template <class H>
engine::GameObject* FindHandlerObject(engine::GameObject* start) {
  for (engine::GameObject* go = start; go != nullptr;) {
    for (H* handler : go->GetComponents<H>()) {
      if (Usable(dynamic_cast<engine::Component*>(handler))) return go;
    }
    engine::Transform* parent = go->transform().parent();
    go = parent != nullptr ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

// Calls only the first usable handler on the target itself, without climbing to parents. Usability
// is tested again here because a handler may have been disabled since the target was found.
template <class H, class F>
void Send(engine::GameObject* target, F&& call) {
  if (target == nullptr) return;
  for (H* handler : target->GetComponents<H>()) {
    if (Usable(dynamic_cast<engine::Component*>(handler))) {
      call(*handler);
      return;
    }
  }
}

bool gHooked = false;

}  // namespace

engine::GameObject* EventSystem::Hit(engine::Vector2 position) {
  const auto canvases = Canvas::Active();
  // Active sorts lowest first, so going backwards asks the topmost canvas first. The first canvas
  // with a hit wins, even if nothing there handles the event.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const auto hits = (*it)->RaycastAll(position);
    if (!hits.empty()) return hits.front();
  }
  return nullptr;
}

void EventSystem::PointerDown(engine::Vector2 position, int pointerId) {
  PointerState state;
  state.data.pointerId = pointerId;
  state.data.position = position;
  state.data.pressPosition = position;
  engine::GameObject* hit = Hit(position);
  state.data.pressed = engine::Ref<engine::GameObject>(hit);
  state.downTarget = engine::Ref<engine::GameObject>(FindHandlerObject<PointerDownHandler>(hit));
  // Each kind of handler is searched for separately: a press on a button inside a scroll view can
  // have the button as click target and the scroll view as drag target.
  state.clickTarget = engine::Ref<engine::GameObject>(FindHandlerObject<PointerClickHandler>(hit));
  state.dragTarget = engine::Ref<engine::GameObject>(FindHandlerObject<DragHandler>(hit));
  // A press elsewhere ends the editing of the selected widget.
  engine::GameObject* selectable = FindHandlerObject<SelectHandler>(hit);
  // With no select handler at or above the hit this passes null, which clears the selection.
  if (selectable != Selected().Get()) SetSelected(selectable);
  // Stored before the handler runs, replacing any leftover state for this id. References into a
  // std::map survive inserts, so a handler may press another pointer meanwhile.
  auto& stored = Pointers()[pointerId] = state;
  Send<PointerDownHandler>(stored.downTarget.Get(), [&](PointerDownHandler& h) { h.OnPointerDown(stored.data); });
}

void EventSystem::PointerMove(engine::Vector2 position, int pointerId) {
  auto it = Pointers().find(pointerId);
  if (it == Pointers().end()) return;
  auto& state = it->second;
  // Update calls this on each update while the mouse is held, so a still pointer sends no drag
  // events.
  if (position == state.data.position) return;
  state.data.delta = position - state.data.position;
  state.data.position = position;
  // Measured from the press position rather than the last one, so many small moves add up to the
  // threshold.
  if (!state.data.dragging && state.dragTarget != nullptr &&
      (position - state.data.pressPosition).magnitude() >= kDragThreshold) {
    state.data.dragging = true;
    // A drag taken by another widget (a scroll view around a button) cancels the press.
    const auto& pressTarget = state.downTarget != nullptr ? state.downTarget : state.clickTarget;
    // The click target stands in when nothing handles the down event. A widget that is both
    // pressed and dragged stays eligible for a click.
    if (state.dragTarget != pressTarget) {
      state.eligibleForClick = false;
      Send<PointerUpHandler>(state.downTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(state.data); });
      // Cleared so that PointerUp does not send a second OnPointerUp for this press.
      state.downTarget = nullptr;
    }
    Send<DragHandler>(state.dragTarget.Get(), [&](DragHandler& h) { h.OnBeginDrag(state.data); });
  }
  // The move that crosses the threshold sends OnBeginDrag and then OnDrag with the same data.
  if (state.data.dragging) {
    Send<DragHandler>(state.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(state.data); });
  }
}

void EventSystem::PointerUp(engine::Vector2 position, int pointerId) {
  auto it = Pointers().find(pointerId);
  if (it == Pointers().end()) return;
  // Delivers the last movement first, so a drag ends at the release position. Handlers run by it
  // may clear the pointers, hence the second lookup.
  PointerMove(position, pointerId);
  it = Pointers().find(pointerId);
  if (it == Pointers().end()) return;
  // Copied and erased before the handlers run, so they can start a new press or call Reset without
  // disturbing the data in use.
  PointerState state = it->second;
  Pointers().erase(it);
  Send<PointerUpHandler>(state.downTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(state.data); });
  if (state.data.dragging) {
    Send<DragHandler>(state.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(state.data); });
  }
  // A click needs the release over the same handler object as the press. The hit test runs after
  // the up and end-drag handlers, so it sees whatever they changed.
  if (state.eligibleForClick && state.clickTarget != nullptr &&
      FindHandlerObject<PointerClickHandler>(Hit(position)) == state.clickTarget.Get()) {
    Send<PointerClickHandler>(state.clickTarget.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(state.data); });
  }
}

void EventSystem::Tap(engine::Vector2 position, int pointerId) {
  PointerDown(position, pointerId);
  PointerUp(position, pointerId);
}

void EventSystem::TypeText(const std::string& text) {
  if (text.empty()) return;
  Send<SelectHandler>(Selected().Get(), [&](SelectHandler& h) { h.OnTextInput(text); });
}

void EventSystem::PressKey(engine::KeyCode key) {
  Send<SelectHandler>(Selected().Get(), [&](SelectHandler& h) { h.OnKey(key); });
}

engine::GameObject* EventSystem::selected() { return Selected().Get(); }

void EventSystem::SetSelected(engine::GameObject* object) {
  engine::GameObject* previous = Selected().Get();
  if (previous == object) return;
  // Stored before the callbacks, so both see the new selection, and the old widget is told before
  // the new one.
  Selected() = engine::Ref<engine::GameObject>(object);
  Send<SelectHandler>(previous, [](SelectHandler& h) { h.OnDeselect(); });
  Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Update() {
  using engine::Input;
  using engine::KeyCode;
  const auto mouse = Input::mousePosition();
  // The mouse is pointer -1. Down, move and up are handled in this order, so a press and release
  // seen in one update can still make a click.
  if (Input::GetMouseButtonDown(0)) PointerDown(mouse, -1);
  if (Pointers().count(-1) != 0) PointerMove(mouse, -1);
  if (Input::GetMouseButtonUp(0)) PointerUp(mouse, -1);
  for (int i = 0; i < Input::touchCount(); ++i) {
    const auto touch = Input::GetTouch(i);
    switch (touch.phase) {
      case engine::TouchPhase::Began: PointerDown(touch.position, touch.fingerId); break;
      case engine::TouchPhase::Moved: PointerMove(touch.position, touch.fingerId); break;
      case engine::TouchPhase::Stationary: break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled: PointerUp(touch.position, touch.fingerId); break;
    }
  }
  // Tested after the pointers, so a widget selected by a press in this update also gets this
  // update's text.
  if (Selected() == nullptr) return;
  TypeText(Input::inputString());
  // Keys follow the text, so characters typed in the same update as Return arrive before it.
  for (KeyCode key : {KeyCode::Backspace, KeyCode::Delete, KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Escape,
                      KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Home, KeyCode::End}) {
    if (Input::GetKeyDown(key)) PressKey(key);
  }
}

void EventSystem::EnsureHooked() {
  // A second subscription would run Update twice and handle each press twice.
  if (gHooked) return;
  gHooked = true;
  engine::Engine::onUpdate.AddPermanent([] { Update(); });
}

void EventSystem::Reset() {
  // Drops presses and selection without calling up, end-drag or deselect handlers; the update hook
  // stays in place.
  Pointers().clear();
  Selected() = nullptr;
}

}  // namespace ui
