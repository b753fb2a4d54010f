/*
 * Builds an HTTP client from the default configuration's CA file and BTimer's main-thread post
 * function; the caller owns the result.
 */
#include "tessel/networking/main_thread_http.h"

#include "platform/config.h"
#include "platform/http_options.h"
#include "tessel/networking/b_timer.h"

namespace Tessel::Networking {

std::unique_ptr<platform::Http> MainThreadHttp::Make() {
  platform::HttpOptions options;
  options.caFile = platform::Config::Default().CaFile();
  return std::make_unique<platform::Http>(BTimer::MainThreadPost(), options);
}

}  // namespace Tessel::Networking
