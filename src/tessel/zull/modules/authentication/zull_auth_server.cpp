/*
 * Looks up the account of a peer by sending its id to a master server and handing the answer to a
 * callback. The callback receives either a filled packet and no error, or a null packet with an
 * error text.
 */
#include "tessel/zull/modules/authentication/zull_auth_server.h"

#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/reply_text.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;

void ZullAuthServer::GetPeerAccountInfo(int32_t peerId, PeerAccountInfoCallback callback,
                                        std::shared_ptr<Networking::IClientSocket> connection) {
  // A connection passed by the caller wins over the one given at construction.
  if (!connection) connection = connection_;
  // Here the callback runs inside this call and nothing is sent; otherwise it runs from the
  // response handler.
  if (!connection || !connection->IsConnected()) return callback(nullptr, "Not connected to server");
  connection->SendMessage(
      Networking::ZullOpCodes::GetPeerAccountInfo, Networking::EndianBitConverter::Big().GetBytes(peerId),
      [callback = std::move(callback)](ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
        // A missing response counts as failure even under a success status, because Deserialize
        // below needs a message to read.
        if (status != ResponseStatus::Success || !response) return callback(nullptr, ReplyText(response));
        auto info = std::make_shared<PeerAccountInfoPacket>();
        response->Deserialize(*info);
        callback(std::move(info), std::nullopt);
      });
}

}  // namespace Tessel::MasterServer
