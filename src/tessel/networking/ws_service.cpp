#include "tessel/networking/ws_service.h"

namespace Tessel::Networking {

void WsService::Enqueue(std::vector<uint8_t> frame) {
  std::lock_guard<std::mutex> guard(queueLock_);
  messageQueue_.push_back(std::move(frame));
}

void WsService::Update() {
  if (ended_) return;
  std::deque<std::vector<uint8_t>> frames;
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    if (messageQueue_.empty()) return;
    frames.swap(messageQueue_);
  }
  // Handled outside the lock, so the session's thread never waits for the game.
  for (auto& frame : frames) {
    if (ended_) return;
    OnMessageEvent.Invoke(frame);
  }
}

}  // namespace Tessel::Networking
