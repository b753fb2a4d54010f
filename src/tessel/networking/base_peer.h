#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tessel/networking/imsg_dispatcher.h"
#include "tessel/networking/ipeer.h"

namespace Tessel::Networking {

class IncommingMessage;

// One end of a connection, less the transport: numbers requests from 1, keeps their
// callbacks until the reply, the time-out tick or Dispose, and hands other messages to
// MessageReceived. Made with std::make_shared (messages refer back to it weakly).
class BasePeer : public IPeer, public virtual IMsgDispatcher, public std::enable_shared_from_this<BasePeer> {
 public:
  static constexpr int32_t DefaultTimeoutSecs = IMsgDispatcher::DefaultTimeoutSecs;

  BasePeer();
  ~BasePeer() override;
  BasePeer(const BasePeer&) = delete;
  BasePeer& operator=(const BasePeer&) = delete;

  int32_t Id() override;
  engine::Event<IPeer&>& Disconnected() override { return disconnected_; }
  engine::Event<const std::shared_ptr<IIncommingMessage>&>& MessageReceived() override {
    return messageReceived_;
  }
  std::shared_ptr<IPeer> Peer() const override { return nullptr; }

  using IMsgDispatcher::SendMessage;
  // Registers the request and sends it; NotConnected at once (and -1) when not connected.
  int32_t SendMessage(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs,
                      DeliveryMethod deliveryMethod) override;
  void SendMessage(IMessage& message, DeliveryMethod deliveryMethod) override = 0;

  void SetProperty(int32_t id, std::any data) override;
  std::any GetProperty(int32_t id) const override;
  std::any GetProperty(int32_t id, std::any defaultValue) const override;

  // One received frame. Nothing thrown inside (parsing, callbacks, handlers) escapes.
  void HandleDataReceived(std::span<const uint8_t> buffer, int32_t start);
  void HandleDataReceived(std::vector<uint8_t>&& frame);

  // Stops the time-outs and completes every waiting request with NotConnected.
  void Dispose();

 protected:
  virtual void HandleMessage(const std::shared_ptr<IIncommingMessage>& message);
  void SendPlain(IMessage& message, DeliveryMethod method) override { SendMessage(message, method); }
  void SendRequest(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs) override {
    SendMessage(message, std::move(responseCallback), timeoutSecs, DeliveryMethod::Reliable);
  }
  std::unordered_map<std::type_index, std::shared_ptr<void>>& Extensions() override { return extensions_; }

 private:
  void HandleAckDisposalTick(int64_t tick);
  void Dispatch(const std::shared_ptr<IncommingMessage>& message);
  std::shared_ptr<IIncommingMessage> TimeoutMessage();
  // Called inside a catch block.
  void ReportReceiveFailure();

  std::mutex acksLock_;
  std::unordered_map<int32_t, ResponseCallback> acks_;
  int32_t nextAckId_ = 1;
  std::vector<std::pair<int32_t, int64_t>> ackTimeoutQueue_;  // (request id, deadline tick)
  std::unordered_map<int32_t, std::any> data_;
  int32_t id_ = -1;
  std::shared_ptr<IIncommingMessage> timeoutMessage_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
  engine::Event<IPeer&> disconnected_;
  engine::Event<const std::shared_ptr<IIncommingMessage>&> messageReceived_;
  engine::Subscription tickToken_;
  bool disposed_ = false;
  std::chrono::steady_clock::time_point failureWindow_{};
  int failuresShown_ = 0;
  int failuresHidden_ = 0;
};

}  // namespace Tessel::Networking
