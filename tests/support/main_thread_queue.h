#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/post_to_main_thread.h"

namespace support {

// Stands in for the game's main-thread dispatcher: workers post, the test thread runs.
class MainThreadQueue {
 public:
  platform::PostToMainThread Poster() {
    return [this](std::function<void()> action) {
      {
        std::lock_guard<std::mutex> guard(mutex_);
        actions_.push_back(std::move(action));
      }
      posted_.notify_one();
    };
  }

  // Runs posted actions on the calling thread until `done` holds or the time is up.
  bool RunUntil(const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      std::unique_lock<std::mutex> lock(mutex_);
      // Wakes now and then too, for conditions that no posted action changes.
      auto wake = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(5));
      if (!posted_.wait_until(lock, wake, [this] { return !actions_.empty(); })) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        continue;
      }
      std::function<void()> action = std::move(actions_.front());
      actions_.pop_front();
      lock.unlock();
      action();
    }
    return true;
  }

  // Runs what is posted during the given time.
  void RunFor(std::chrono::milliseconds time) {
    RunUntil([] { return false; }, time);
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> actions_;
};

}  // namespace support
