#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Tessel::Networking {

// A peer's frames held back from construction until its flush, then sent in order ahead of
// anything sent later. The hold is re-checked under the lock, so a send racing the flush
// either joins the queue before it or goes out after it.
class DelayedFrames {
 public:
  template <class Send>
  void SendOrHold(std::vector<uint8_t> frame, Send send) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (frames_) {
        frames_->push_back(std::move(frame));
        return;
      }
    }
    send(std::move(frame));
  }

  // Ends the hold and sends the held frames, under the lock; false when it had ended already.
  template <class Send>
  bool Flush(Send send) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!frames_) return false;
    auto frames = std::move(*frames_);
    frames_.reset();
    for (auto& frame : frames) send(std::move(frame));
    return true;
  }

 private:
  std::mutex lock_;
  std::optional<std::deque<std::vector<uint8_t>>> frames_{std::in_place};
};

}  // namespace Tessel::Networking
