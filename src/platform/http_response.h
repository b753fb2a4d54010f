#pragma once

#include <string>

namespace platform {

// The outcome of an HTTP GET. `error` is set when no complete reply arrived (refused,
// timed out, TLS failure, body over the limit...); `status` is the reply's HTTP status, 0
// when there was none.
struct HttpResponse {
  long status = 0;
  std::string body;
  std::string error;

  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace platform
