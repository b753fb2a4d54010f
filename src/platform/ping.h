#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pending_callbacks.h"
#include "platform/ping_result.h"
#include "platform/post_to_main_thread.h"
#include "platform/worker_threads.h"

namespace platform {

// One echo to a host with its round-trip time, measured on a worker thread; the result comes
// back through the post function, so callbacks run on the main thread. Methods are tried in
// the given order until the machine permits one; the first time a result comes from the TCP
// fallback, that is said once in the log.
class Ping {
 public:
  using Callback = std::function<void(const PingResult&)>;
  static constexpr std::chrono::milliseconds kDefaultTimeout{2000};

  explicit Ping(PostToMainThread post, std::chrono::milliseconds timeout = kDefaultTimeout,
                std::vector<PingMethod> methods = {PingMethod::IcmpDatagram, PingMethod::IcmpRaw,
                                                   PingMethod::TcpConnect});
  // Abandons the pings in flight; their callbacks never run.
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  // `port` is only used by the TCP fallback: the port of the service the caller wants to reach.
  void Send(const std::string& host, std::uint16_t port, Callback callback);

 private:
  PostToMainThread post_;
  std::chrono::milliseconds timeout_;
  std::vector<PingMethod> methods_;
  std::shared_ptr<bool> fallbackAnnounced_ = std::make_shared<bool>(false);
  PendingCallbacks<PingResult> callbacks_;
  WorkerThreads workers_;  // last: joined before the rest goes
};

}  // namespace platform
