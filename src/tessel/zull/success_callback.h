#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tessel::MasterServer {

// The package's common result: success, or failure with the server's or a local text.
using SuccessCallback = std::function<void(bool isSuccessful, const std::optional<std::string>& error)>;

}  // namespace Tessel::MasterServer
