#pragma once

#include <functional>
#include <memory>

#include "tessel/networking/response_status.h"

namespace Tessel::Networking {

class IIncommingMessage;
class IPeer;

// Called exactly once per request: with the reply, with Timeout and the peer's time-out
// message, or with NotConnected and no message.
using ResponseCallback = std::function<void(ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response)>;
using IncommingMessageHandler = std::function<void(const std::shared_ptr<IIncommingMessage>& message)>;
using PeerActionHandler = std::function<void(IPeer& peer)>;

}  // namespace Tessel::Networking
