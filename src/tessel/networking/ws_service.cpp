#include "tessel/networking/ws_service.h"

namespace Tessel::Networking {

void WsService::Enqueue(std::vector<uint8_t> frame) { messageQueue_.Push(std::move(frame)); }

void WsService::Update() {
  if (ended_) return;
  messageQueue_.Drain([this](std::vector<uint8_t>&& frame) { frames_.push_back(std::move(frame)); });
  // Handled outside the queue, so the session's thread never waits for the game.
  for (auto& frame : frames_) {
    if (ended_) break;
    OnMessageEvent.Invoke(frame);
  }
  frames_.clear();
}

}  // namespace Tessel::Networking
