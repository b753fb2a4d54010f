#pragma once

#include <string>
#include <string_view>

namespace Tessel::Utils {

// The two rules that cut the public address out of the address echo page (for example
// "<body>Current IP Address: 203.0.113.7</body>"). The package and the game each keep their
// own rule; they differ on the text right after the colon.
class EchoPage {
 public:
  // The package's rule: everything after the first colon up to the next '<', as it stands
  // (the space after the colon included); empty without a colon.
  static std::string CutPublicIp(std::string_view page);
  // The game's rule: the same, less the one character after the colon, with white space
  // trimmed at both ends; empty without a colon.
  static std::string CutAddress(std::string_view page);
};

}  // namespace Tessel::Utils
