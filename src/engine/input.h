#pragma once

#include <string>

#include "engine/key_code.h"
#include "engine/vector2.h"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // pixels, origin at the bottom left
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Key, mouse and touch state of the current frame. The backend (or a test) queues raw
// events; they take effect in the input phase of the next frame. A press and release
// that arrive in the same frame are seen as down this frame and up the next, so a short
// tap is never lost.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  // Text typed this frame (UTF-8).
  static const std::string& inputString();

  static void QueueKey(KeyCode key, bool pressed);
  static void QueueMouseButton(int button, bool pressed);
  static void QueueMouseMove(Vector2 position);
  static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void QueueText(std::string text);

 private:
  friend class Engine;
  static void Reset();
  static void BeginFrame();
};

}  // namespace engine
