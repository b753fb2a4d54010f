#pragma once

namespace replication {

// Anything a received event can be handed to: global listeners and entity behaviours.
// An event type's dispatch checks whether the target listens to that type.
class EventTarget {
 public:
  virtual ~EventTarget() = default;
};

}  // namespace replication
