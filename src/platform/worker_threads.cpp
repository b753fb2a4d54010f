#include "platform/worker_threads.h"

#include <thread>

namespace platform {

WorkerThreads::~WorkerThreads() {
  state_->stop.request_stop();
  std::unique_lock lock(state_->lock);
  state_->idle.wait(lock, [this] { return state_->running == 0; });
}

void WorkerThreads::Start(std::function<void(std::stop_token)> job) {
  {
    std::lock_guard lock(state_->lock);
    ++state_->running;
  }
  // The thread holds the state, so the last unlock and notify never touch freed memory.
  std::thread([state = state_, job = std::move(job)] {
    job(state->stop.get_token());
    std::lock_guard lock(state->lock);
    --state->running;
    state->idle.notify_all();
  }).detach();
}

}  // namespace platform
