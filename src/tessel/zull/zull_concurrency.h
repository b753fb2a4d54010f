#pragma once

#include <functional>

namespace Tessel::MasterServer {

class ZullConcurrency {
 public:
  // Runs the action at once, on the calling thread.
  void RunOnThreadPool(const std::function<void()>& action) const;
  // From any thread; the action runs on the main thread.
  void RunOnMainThread(std::function<void()> action) const;
};

}  // namespace Tessel::MasterServer
