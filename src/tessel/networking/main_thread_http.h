#pragma once

#include <memory>

#include "platform/http.h"

namespace Tessel::Networking {

// An HTTP client with the configured certificate authorities whose replies come back on the
// main thread through the package's dispatcher.
class MainThreadHttp {
 public:
  static std::unique_ptr<platform::Http> Make();
};

}  // namespace Tessel::Networking
