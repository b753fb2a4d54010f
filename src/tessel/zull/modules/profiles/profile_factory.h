#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tessel/networking/ipeer.h"
#include "tessel/zull/modules/profiles/observable_server_profile.h"

namespace Tessel::MasterServer {

// Makes the server profile of a user.
using ProfileFactory = std::function<std::shared_ptr<ObservableServerProfile>(
    const std::string& username, const std::shared_ptr<Networking::IPeer>& clientPeer)>;

}  // namespace Tessel::MasterServer
