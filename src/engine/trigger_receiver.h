#pragma once

namespace engine {

class Collider2D;

// Implemented by behaviours that want to hear when a trigger collider on their object starts
// touching another collider (or another trigger starts touching one of theirs).
class TriggerReceiver {
 public:
  virtual void OnTriggerEnter2D(Collider2D& other) = 0;

 protected:
  ~TriggerReceiver() = default;
};

}  // namespace engine
