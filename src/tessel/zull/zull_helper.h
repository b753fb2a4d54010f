#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Http;
}

namespace Tessel::MasterServer {

class ZullHelper {
 public:
  // The address-echo page is the configuration's "publicAddressUrl".
  ZullHelper();
  explicit ZullHelper(std::string publicAddressUrl);
  ~ZullHelper();

  // The first `length` characters of a new GUID's text (36 at most); a negative length
  // throws engine::ArgumentOutOfRangeException.
  std::string CreateRandomString(int32_t length) const;

  // Fetches the address-echo page and calls back on the main thread with the text between
  // its first ":" and the next "<"; with "" when the page could not be fetched.
  void GetPublicIp(std::function<void(const std::string&)> callback);
  static std::string CutPublicIp(std::string_view page);

 private:
  std::string publicAddressUrl_;
  std::unique_ptr<platform::Http> http_;
};

}  // namespace Tessel::MasterServer
