#pragma once

#include <string>

#include "platform/url_opener.h"

namespace Vellgard {

// Opens a web page from a screen. The platform's opener logs why a page could not be
// opened; this also tells the player, with a toast, since the screen otherwise just stays.
class LinkOpener {
 public:
  static constexpr const char* kFailedText = "Unable to open the link";

  static bool Open(const std::string& url, const platform::UrlOpener& opener = platform::UrlOpener());
};

}  // namespace Vellgard
