/*
 * Runs a subscribed action immediately once finished, or holds it until Finish.
 */
#include "tessel/zull/promise.h"

namespace Tessel::MasterServer {

void Promise::Subscribe(DoneHandler action) {
  if (isFinished_) {
    action(shared_from_this());
    return;
  }
  onDone_.push_back(std::move(action));
}

void Promise::Finish(std::any result) {
  if (isFinished_) return;
  isFinished_ = true;
  result_ = std::move(result);
  // Taken out before the loop, so an action that subscribes again cannot change the list being
  // walked.
  std::vector<DoneHandler> waiting = std::move(onDone_);
  onDone_.clear();
  auto self = shared_from_this();
  for (const DoneHandler& action : waiting) action(self);
}

}  // namespace Tessel::MasterServer
