#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tessel/zull/modules/authentication/packets/peer_account_info_packet.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// The server-facing account facade on a connection: asks a master server about a peer.
class ZullAuthServer : public ZullBaseClient {
 public:
  using PeerAccountInfoCallback =
      std::function<void(std::shared_ptr<PeerAccountInfoPacket> info, const std::optional<std::string>& error)>;

  explicit ZullAuthServer(std::shared_ptr<Networking::IClientSocket> connection)
      : ZullBaseClient(std::move(connection)) {}

  void GetPeerAccountInfo(int32_t peerId, PeerAccountInfoCallback callback,
                          std::shared_ptr<Networking::IClientSocket> connection = nullptr);
};

}  // namespace Tessel::MasterServer
