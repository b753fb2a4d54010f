/*
 * Forwards the key, cipher and send calls of a root connection to a client socket and a security
 * facade. A caller first obtains the key through GetAesKey, passes it to EncryptAES or DecryptAES
 * itself and hands the finished bytes to SendMessage, which encrypts nothing.
 */
#include "game/network/root_master_server/zull_root_connection.h"

#include "engine/exception.h"
#include "tessel/zull/zull.h"

namespace Vellgard {

ZullRootConnection::ZullRootConnection(std::shared_ptr<Tessel::Networking::IClientSocket> connection)
    : connection_(std::move(connection)) {
  // Tests the member, since the move has already emptied the parameter of the same name.
  if (!connection_) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: connection");
}

ZullRootConnection::ZullRootConnection(std::shared_ptr<Tessel::Networking::IClientSocket> connection,
                                       std::shared_ptr<Tessel::MasterServer::ZullSecurity> security)
    : connection_(std::move(connection)), security_(std::move(security)) {
  if (!connection_) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: connection");
  if (!security_) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: security");
}

// The shared facade is looked up at each use rather than stored, so constructing this object does
// not need it yet.
Tessel::MasterServer::ZullSecurity& ZullRootConnection::Security() const {
  return security_ ? *security_ : Tessel::MasterServer::Zull::Security();
}

void ZullRootConnection::GetAesKey(KeyCallback callback) {
  Security().GetAesKey(std::move(callback), connection_);
}

std::vector<std::uint8_t> ZullRootConnection::EncryptAES(std::span<const std::uint8_t> data,
                                                         const std::string& key) {
  return Security().EncryptAES(data, key);
}

std::vector<std::uint8_t> ZullRootConnection::DecryptAES(std::span<const std::uint8_t> data,
                                                         const std::string& key) {
  return Security().DecryptAES(data, key);
}

void ZullRootConnection::SendMessage(std::int16_t opCode, std::optional<std::vector<std::uint8_t>> data,
                                     Tessel::Networking::ResponseCallback callback) {
  // No body and an empty body differ: nullopt picks the overload without data, while an empty
  // vector is still passed on as data.
  if (data) {
    connection_->SendMessage(opCode, std::move(*data), std::move(callback));
  } else {
    connection_->SendMessage(opCode, std::move(callback));
  }
}

}  // namespace Vellgard
