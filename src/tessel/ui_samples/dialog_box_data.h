#pragma once

#include <string>
#include <utility>

namespace Tessel::MasterServer {

// What the package's dialog window shows when "zull.showDialog" is fired with it.
struct DialogBoxData {
  std::string Message;

  static DialogBoxData CreateError(std::string message) { return DialogBoxData{std::move(message)}; }
};

}  // namespace Tessel::MasterServer
