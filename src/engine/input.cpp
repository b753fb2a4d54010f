/*
 * Turns queued raw input into a snapshot that stays fixed for a frame. The Queue methods just
 * append; BeginFrame drains the queues into the state that the getters read. Button and touch
 * events that would hide an earlier change of the same frame go back to their queue in order and
 * are applied by a later BeginFrame.
 */
#include "engine/input.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct ButtonEvent {
  int code;
  bool pressed;
};

struct TouchEvent {
  int fingerId;
  TouchPhase phase;
  Vector2 position;
};

// `held` and `touches` carry over between frames, while `down` and `up` list the changes of the
// current frame alone.
struct InputState {
  std::set<int> held, down, up;
  std::vector<ButtonEvent> buttonQueue;
  std::vector<Touch> touches;
  std::vector<TouchEvent> touchQueue;
  Vector2 mouse;
  std::vector<Vector2> mouseQueue;
  std::string text, textQueue;
};

InputState& State() {
  static InputState state;
  return state;
}

// Mouse buttons share the key code space, so button 1 is Mouse0 + 1 and lives in the same sets as
// the keys.
int MouseCode(int button) { return static_cast<int>(KeyCode::Mouse0) + button; }

// Applies at most one change per button and frame. Press, release, press queued together read as
// down now, up in the next frame and down again in the one after.
void ApplyButtons(InputState& s) {
  s.down.clear();
  s.up.clear();
  std::vector<ButtonEvent> events;
  // The queue is emptied first, so deferred events can be pushed back onto it while the loop walks
  // the old contents.
  events.swap(s.buttonQueue);
  std::set<int> deferred;
  for (const ButtonEvent& e : events) {
    // A second change of the same button in one frame waits for the next frame.
    bool changed = s.down.count(e.code) != 0 || s.up.count(e.code) != 0;
    if (changed || deferred.count(e.code) != 0) {
      deferred.insert(e.code);
      s.buttonQueue.push_back(e);
      continue;
    }
    // A repeated press of a held button fails to insert, so it gives no second down; likewise a
    // release of a button that is not held gives no up.
    if (e.pressed && s.held.insert(e.code).second) s.down.insert(e.code);
    if (!e.pressed && s.held.erase(e.code) != 0) s.up.insert(e.code);
  }
}

void ApplyTouches(InputState& s) {
  // An ended touch stays visible for one frame and is dropped here at the start of the next.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::vector<TouchEvent> events;
  events.swap(s.touchQueue);
  std::set<int> deferred;
  for (const TouchEvent& e : events) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(),
                           [&](const Touch& t) { return t.fingerId == e.fingerId; });
    bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    // A finger shows one begin or end per frame. Began and Ended queued together read as Began now
    // and Ended next frame. A later event of that finger must then wait too, or it would overtake
    // the deferred one.
    bool mustWait =
        deferred.count(e.fingerId) != 0 ||
        (it != s.touches.end() && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled ||
                                   (ending && it->phase == TouchPhase::Began) ||
                                   (e.phase == TouchPhase::Began && it->phase == TouchPhase::Began)));
    if (mustWait) {
      deferred.insert(e.fingerId);
      s.touchQueue.push_back(e);
      continue;
    }
    if (e.phase == TouchPhase::Began) {
      // A Began for a finger already tracked restarts its entry, so a finger never has two.
      if (it == s.touches.end()) {
        s.touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
      } else {
        *it = {e.fingerId, e.position, {}, TouchPhase::Began};
      }
      continue;
    }
    if (it == s.touches.end()) continue;  // a finger we never saw go down
    // Deltas add up over the frame: moves from x = 10 to 14 and then 20 give 4 + 6 = 10.
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    if (ending) {
      it->phase = e.phase;
    } else if (it->phase != TouchPhase::Began && e.phase == TouchPhase::Moved) {
      // A touch that began this frame keeps Began even if it also moved; its position and delta
      // still change.
      it->phase = TouchPhase::Moved;
    }
  }
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State().held.count(static_cast<int>(key)) != 0; }
bool Input::GetKeyDown(KeyCode key) { return State().down.count(static_cast<int>(key)) != 0; }
bool Input::GetKeyUp(KeyCode key) { return State().up.count(static_cast<int>(key)) != 0; }
bool Input::GetMouseButton(int button) { return State().held.count(MouseCode(button)) != 0; }
bool Input::GetMouseButtonDown(int button) { return State().down.count(MouseCode(button)) != 0; }
bool Input::GetMouseButtonUp(int button) { return State().up.count(MouseCode(button)) != 0; }
Vector2 Input::mousePosition() { return State().mouse; }
int Input::touchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& touches = State().touches;
  // An index out of range yields a default Touch, whose phase is Began, so callers should check
  // touchCount first.
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  return touches[static_cast<std::size_t>(index)];
}
const std::string& Input::inputString() { return State().text; }

void Input::QueueKey(KeyCode key, bool pressed) {
  State().buttonQueue.push_back({static_cast<int>(key), pressed});
}
void Input::QueueMouseButton(int button, bool pressed) {
  State().buttonQueue.push_back({MouseCode(button), pressed});
}
void Input::QueueMouseMove(Vector2 position) { State().mouseQueue.push_back(position); }
void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  State().touchQueue.push_back({fingerId, phase, position});
}
void Input::QueueText(std::string text) { State().textQueue += text; }

// Drops events still waiting in the queues as well as the current state.
void Input::Reset() { State() = InputState(); }

void Input::BeginFrame() {
  InputState& s = State();
  ApplyButtons(s);
  ApplyTouches(s);
  // The last queued position wins; without a move the mouse stays where it was.
  if (!s.mouseQueue.empty()) s.mouse = s.mouseQueue.back();
  s.mouseQueue.clear();
  s.text = std::exchange(s.textQueue, {});
}

}  // namespace engine
