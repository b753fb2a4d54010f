#pragma once

#include <string>

namespace Tessel::MasterServer {

// What the password-reset form gathers.
struct PasswordChangeData {
  std::string Email;
  std::string Code;
  std::string NewPassword;
};

}  // namespace Tessel::MasterServer
