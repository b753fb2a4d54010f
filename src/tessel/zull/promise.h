#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Tessel::MasterServer {

// Handed to the handlers of an event fired with a promise; whoever handles the event
// finishes it once, and those waiting on it then run.
class Promise : public std::enable_shared_from_this<Promise> {
 public:
  using DoneHandler = std::function<void(const std::shared_ptr<Promise>&)>;

  explicit Promise(int32_t eventId) : eventId_(eventId) {}

  int32_t EventId() const { return eventId_; }
  const std::any& Result() const { return result_; }
  bool IsFinished() const { return isFinished_; }

  // At once when finished, otherwise when it finishes.
  void Subscribe(DoneHandler action);
  // The first call stores the result and runs the waiting actions; later calls do nothing.
  void Finish(std::any result = {});

 private:
  bool isFinished_ = false;
  std::any result_;
  int32_t eventId_;
  std::vector<DoneHandler> onDone_;
};

}  // namespace Tessel::MasterServer
