#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tessel/networking/iincomming_message.h"

namespace Tessel::MasterServer {

// The master's text in a reply, or the fallback when the reply is missing or empty.
inline std::string ReplyText(const std::shared_ptr<Networking::IIncommingMessage>& response,
                             std::string_view fallback = "Unknown error") {
  return response ? response->AsString(fallback) : std::string(fallback);
}

}  // namespace Tessel::MasterServer
