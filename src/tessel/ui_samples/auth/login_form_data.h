#pragma once

#include <string>

namespace Tessel::MasterServer {

// What "zull.restoreLoginForm" carries: the log-in form's values to put back.
struct LoginFormData {
  std::string Username;
  std::string Password;
};

}  // namespace Tessel::MasterServer
