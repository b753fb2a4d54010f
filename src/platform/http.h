#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/http_options.h"
#include "platform/http_response.h"
#include "platform/pending_callbacks.h"
#include "platform/post_to_main_thread.h"
#include "platform/worker_threads.h"

namespace platform {

// HTTP(S) GET off the main thread. TLS peers are always verified, against the system's
// certificates plus an optional extra PEM bundle. Results come back through the given
// post function, so callbacks run on the main thread.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  explicit Http(PostToMainThread post, HttpOptions options = {});
  // Abandons the requests in flight; their callbacks never run.
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Only http and https addresses are fetched; redirects may not leave https once on it.
  void Get(const std::string& url, Callback callback);

  // The blocking transfer behind Get; nullopt when `stop` was requested mid-way.
  static std::optional<HttpResponse> Fetch(const std::string& url, const HttpOptions& options,
                                           std::stop_token stop);

 private:
  PostToMainThread post_;
  HttpOptions options_;
  PendingCallbacks<HttpResponse> callbacks_;
  WorkerThreads workers_;  // last: joined before the rest goes
};

}  // namespace platform
