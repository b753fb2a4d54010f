/*
 * Matches replies to requests and routes the other messages of one connection. A request stores
 * its callback under a new id together with a deadline tick; a reply, the tick or disposal then
 * takes the callback out of the table and runs it, so it is completed once. Messages that answer
 * no request go to the MessageReceived event. The callback table has its own lock, which is
 * released before a callback runs.
 */
#include "tessel/networking/base_peer.h"

#include <algorithm>

#include "base/tools/ex_format.h"
#include "engine/console.h"
#include "engine/exception.h"
#include "tessel/logging/logs.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/message_helper.h"

namespace Tessel::Networking {

namespace {

std::mutex idGenerationLock;
int32_t peerIdGenerator = 0;

// A peer that sends garbage fills the console no faster than this.
constexpr int kFailureLinesPerSecond = 5;

}  // namespace

void BasePeer::ReportReceiveFailure() {
  auto e = engine::Exception::FromCurrent();
  const auto now = std::chrono::steady_clock::now();
  // The first failure after a full second opens a new window and reports what the last one hid.
  // Twelve failures within one window print 5 lines and hide 7; the 7 are mentioned only when a
  // later failure arrives.
  if (now - failureWindow_ >= std::chrono::seconds(1)) {
    if (failuresHidden_ > 0) {
      engine::Console::Error(std::to_string(failuresHidden_) + " more incomming messages failed to parse");
    }
    failureWindow_ = now;
    failuresShown_ = 0;
    failuresHidden_ = 0;
  }
  if (failuresShown_ < kFailureLinesPerSecond) {
    ++failuresShown_;
    engine::Console::Error(
        Vellgard::ExceptionExtension::Format(*e, "Failed parsing an incomming message", ""));
  } else {
    ++failuresHidden_;
  }
}

BasePeer::BasePeer() {
  acks_.reserve(30);
  // Unsubscribed in Dispose, which the destructor runs, so the handler never outlives us.
  tickToken_ = BTimer::OnTick().Add([this](int64_t tick) { HandleAckDisposalTick(tick); });
}

BasePeer::~BasePeer() { Dispose(); }

int32_t BasePeer::Id() {
  std::lock_guard<std::mutex> guard(idGenerationLock);
  // Given on first request, counting from 0 across all peers; a negative id_ means none has been
  // given yet.
  if (id_ < 0) id_ = peerIdGenerator++;
  return id_;
}

int32_t BasePeer::SendMessage(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs,
                              DeliveryMethod deliveryMethod) {
  // A disposed peer would never answer: it counts as not connected.
  if (disposed_ || !IsConnected()) {
    responseCallback(ResponseStatus::NotConnected, nullptr);
    return -1;
  }
  int32_t id;
  {
    std::lock_guard<std::mutex> guard(acksLock_);
    id = nextAckId_++;
    // Stored before the message is sent, so that even an immediate reply finds its callback.
    acks_.emplace(id, std::move(responseCallback));
  }
  message.SetAckRequestId(id);
  // The extra 1 covers the part of the current second already gone. At tick 10 with a time-out of
  // 5 the deadline is 16, which comes 5 to 6 seconds later, never sooner than asked.
  ackTimeoutQueue_.emplace_back(id, BTimer::CurrentTick() + timeoutSecs + 1);
  SendMessage(message, deliveryMethod);
  return id;
}

void BasePeer::SetProperty(int32_t id, std::any data) { data_[id] = std::move(data); }

std::any BasePeer::GetProperty(int32_t id) const {
  auto it = data_.find(id);
  return it == data_.end() ? std::any() : it->second;
}

std::any BasePeer::GetProperty(int32_t id, std::any defaultValue) const {
  std::any value = GetProperty(id);
  // A stored but empty value counts as missing and yields the default too.
  return value.has_value() ? value : defaultValue;
}

void BasePeer::HandleDataReceived(std::span<const uint8_t> buffer, int32_t start) {
  try {
    Dispatch(MessageHelper::FromBytes(buffer, start, shared_from_this()));
  } catch (...) {
    ReportReceiveFailure();
  }
}

void BasePeer::HandleDataReceived(std::vector<uint8_t>&& frame) {
  try {
    Dispatch(MessageHelper::FromBytes(std::move(frame), shared_from_this()));
  } catch (...) {
    ReportReceiveFailure();
  }
}

void BasePeer::Dispatch(const std::shared_ptr<IncommingMessage>& message) {
  // Thrown so that an unparsable frame ends in the caller's catch block and is counted as a
  // receive failure.
  if (!message) throw engine::FormatException("The frame could not be parsed");
  if (auto answered = message->AckRequestId()) {
    ResponseCallback callback;
    {
      std::lock_guard<std::mutex> guard(acksLock_);
      auto it = acks_.find(*answered);
      if (it == acks_.end()) return;  // expired, answered already, or never ours
      // Moved out and erased under the lock, then called without it: the callback may send a new
      // request, which takes this same non-recursive lock.
      callback = std::move(it->second);
      acks_.erase(it);
    }
    callback(message->Status(), message);
    return;
  }
  HandleMessage(message);
}

void BasePeer::HandleMessage(const std::shared_ptr<IIncommingMessage>& message) {
  if (messageReceived_.Count() > 0) messageReceived_.Invoke(message);
}

std::shared_ptr<IIncommingMessage> BasePeer::TimeoutMessage() {
  // Built at the first time-out and shared by all later ones of this peer.
  if (!timeoutMessage_) {
    static constexpr std::string_view kText = "Time out";
    auto message = std::make_shared<IncommingMessage>(int16_t{-1}, uint8_t{0},
                                                      std::vector<uint8_t>(kText.begin(), kText.end()),
                                                      DeliveryMethod::Reliable, weak_from_this().lock());
    message->SetStatus(ResponseStatus::Timeout);
    timeoutMessage_ = message;
  }
  return timeoutMessage_;
}

void BasePeer::HandleAckDisposalTick(int64_t tick) {
  std::vector<int32_t> expired;
  // Expired ids are collected and the queue is trimmed before any callback runs, since a callback
  // may send a request and so append to this queue.
  auto keep = std::remove_if(ackTimeoutQueue_.begin(), ackTimeoutQueue_.end(), [&](const auto& entry) {
    if (entry.second > tick) return false;
    expired.push_back(entry.first);
    return true;
  });
  ackTimeoutQueue_.erase(keep, ackTimeoutQueue_.end());
  for (int32_t id : expired) {
    try {
      ResponseCallback callback;
      {
        std::lock_guard<std::mutex> guard(acksLock_);
        auto it = acks_.find(id);
        // Normal for an answered request: a reply removes the callback but leaves the queue entry
        // until its deadline.
        if (it == acks_.end()) continue;
        callback = std::move(it->second);
        acks_.erase(it);
      }
      callback(ResponseStatus::Timeout, TimeoutMessage());
    } catch (const std::exception& e) {
      Tessel::Logs::Error(e);
    }
  }
}

void BasePeer::Dispose() {
  if (disposed_) return;
  // Set before the callbacks run, so a request sent from one of them is refused at once instead of
  // joining a table that nobody will complete.
  disposed_ = true;
  tickToken_.Reset();
  ackTimeoutQueue_.clear();
  // Whoever waits is told the connection is gone, so no loading screen waits for good.
  std::vector<std::pair<int32_t, ResponseCallback>> waiting;
  {
    std::lock_guard<std::mutex> guard(acksLock_);
    for (auto& [id, callback] : acks_) waiting.emplace_back(id, std::move(callback));
    acks_.clear();
  }
  // The table has no order of its own; sorting by id answers the requests in the order they were
  // made.
  std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [id, callback] : waiting) {
    try {
      callback(ResponseStatus::NotConnected, nullptr);
    } catch (const std::exception& e) {
      Tessel::Logs::Error(e);
    }
  }
}

}  // namespace Tessel::Networking
