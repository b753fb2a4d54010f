#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace platform {
class Http;
}

namespace Vellgard {

// Fetches the device's public address once per run from the address-echo page
// (configuration "publicAddressUrl"); empty until found, and when it cannot be found.
class GetExternalIPAddress : public engine::Behaviour {
 public:
  static inline std::string IP;
  std::string pageUrl;

  GetExternalIPAddress();
  ~GetExternalIPAddress() override;

  // The text after the page's first colon and one more character, up to the first "<",
  // trimmed. An IPv6 address keeps its colons; a page without a colon gives "".
  static std::string CutAddress(std::string_view page);

 protected:
  void Start() override;

 private:
  std::unique_ptr<platform::Http> http_;
};

}  // namespace Vellgard
