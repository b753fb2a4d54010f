#pragma once

#include <string>

namespace Tessel::MasterServer {

class Guid {
 public:
  // A random (version 4) identifier in its 36-character text form, lower-case hex in
  // groups of 8-4-4-4-12.
  static std::string NewText();
};

}  // namespace Tessel::MasterServer
