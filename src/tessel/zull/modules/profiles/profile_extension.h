#pragma once

#include <memory>
#include <string>

#include "tessel/networking/ipeer.h"
#include "tessel/zull/modules/profiles/observable_server_profile.h"

namespace Tessel::MasterServer {

// The profile of a peer on the master. Held by the peer, so it keeps the peer weakly.
class ProfileExtension {
 public:
  ProfileExtension(std::shared_ptr<ObservableServerProfile> profile,
                   const std::shared_ptr<Networking::IPeer>& peer)
      : Username(profile->Username), Profile(std::move(profile)), peer_(peer) {}

  const std::string Username;
  const std::shared_ptr<ObservableServerProfile> Profile;
  std::shared_ptr<Networking::IPeer> Peer() const { return peer_.lock(); }

 private:
  std::weak_ptr<Networking::IPeer> peer_;
};

}  // namespace Tessel::MasterServer
