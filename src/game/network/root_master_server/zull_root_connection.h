#pragma once

#include <memory>

#include "game/network/root_master_server/i_root_connection.h"
#include "tessel/networking/iclient_socket.h"
#include "tessel/zull/zull_security.h"

namespace Vellgard {

// The root connection of the game's requests: the root tier's client socket and the
// security facade that caches the socket's AES key.
class ZullRootConnection final : public IRootConnection {
 public:
  // With the package hub's facade, the one the login fetched the key with, so a connection
  // makes one key exchange for the login and every later request.
  explicit ZullRootConnection(std::shared_ptr<Tessel::Networking::IClientSocket> connection);
  ZullRootConnection(std::shared_ptr<Tessel::Networking::IClientSocket> connection,
                     std::shared_ptr<Tessel::MasterServer::ZullSecurity> security);

  void GetAesKey(KeyCallback callback) override;
  std::vector<std::uint8_t> EncryptAES(std::span<const std::uint8_t> data, const std::string& key) override;
  std::vector<std::uint8_t> DecryptAES(std::span<const std::uint8_t> data, const std::string& key) override;
  void SendMessage(std::int16_t opCode, std::optional<std::vector<std::uint8_t>> data,
                   Tessel::Networking::ResponseCallback callback) override;

 private:
  Tessel::MasterServer::ZullSecurity& Security() const;

  std::shared_ptr<Tessel::Networking::IClientSocket> connection_;
  std::shared_ptr<Tessel::MasterServer::ZullSecurity> security_;  // null: the hub's
};

}  // namespace Vellgard
