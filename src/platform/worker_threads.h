#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace platform {

// The threads a service runs its blocking jobs on, one per job. Owned and driven by the main
// thread; the destructor asks every running job to stop and waits for it. The threads are
// detached, so a finished job leaves nothing to join even when its owner lives until exit.
class WorkerThreads {
 public:
  WorkerThreads() = default;
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  void Start(std::function<void(std::stop_token)> job);

 private:
  struct State {
    std::mutex lock;
    std::condition_variable idle;
    int running = 0;
    std::stop_source stop;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
