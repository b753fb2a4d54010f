#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens web pages in the desktop's browser by starting a launcher program with the address
// as its one last argument (no shell in between). Only http and https addresses are opened.
class UrlOpener {
 public:
  // The launcher and its leading arguments; the address is appended.
  explicit UrlOpener(std::vector<std::string> launcher = {"xdg-open"});

  // True when the launcher was started; a refused address or a launcher that cannot be run
  // gives one error line. The launcher runs detached and is never waited for.
  bool Open(const std::string& url) const;

  // An http or https address with a host and no spaces or control characters.
  static bool IsWebAddress(std::string_view url);

 private:
  std::vector<std::string> launcher_;
};

}  // namespace platform
