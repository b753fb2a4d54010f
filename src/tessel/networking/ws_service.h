#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "tessel/networking/frame_queue.h"

namespace Tessel::Networking {

// One client session of the server socket. The library's thread only appends received
// frames to its queue (one producer, one consumer) and posts its open, close and error reports to the
// server's main-thread actions; its events are raised on the main thread.
class WsService {
 public:
  engine::Event<> OnOpenEvent;
  engine::Event<const std::string&> OnCloseEvent;
  engine::Event<const std::string&> OnErrorEvent;
  // The handler may take the frame.
  engine::Event<std::vector<uint8_t>&> OnMessageEvent;

  virtual ~WsService() = default;

  // Main thread: hands every queued frame, oldest first, to OnMessageEvent. Does nothing
  // once the session has ended.
  void Update();
  // One binary message; written to the socket at once when it may be, else queued to the
  // session's thread; never blocks.
  virtual void SendData(std::vector<uint8_t> bytes) = 0;
  // Closes this session (close code 1000).
  virtual void Disconnect() = 0;

  // The library side: a received frame, and the end of the session.
  void Enqueue(std::vector<uint8_t> frame);
  void MarkEnded() { ended_ = true; }

 private:
  FrameQueue messageQueue_;
  std::vector<std::vector<uint8_t>> frames_;  // the main thread's, taken from the queue
  std::atomic<bool> ended_{false};
};

}  // namespace Tessel::Networking
