/*
 * Sends two kinds of lobby query over a client connection and hands each reply to a callback. The
 * short overloads pass on the connection_ held by the base class, and the overloads that take a
 * connection do the work. A callback gets either a decoded object with no error, or a null pointer
 * with an error text.
 */
#include "tessel/zull/modules/lobbies/zull_lobbies_server.h"

#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/authentication/packets/int_pair_packet.h"
#include "tessel/zull/reply_text.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;

ZullLobbiesServer::ZullLobbiesServer(ConnectionPtr connection) : ZullBaseClient(std::move(connection)) {}

void ZullLobbiesServer::GetMemberData(int32_t lobbyId, int32_t peerId, LobbyMemberDataCallback callback) {
  GetMemberData(lobbyId, peerId, std::move(callback), connection_);
}

// The connection must be non-null, since it is used directly.
void ZullLobbiesServer::GetMemberData(int32_t lobbyId, int32_t peerId, LobbyMemberDataCallback callback,
                                      const ConnectionPtr& connection) {
  IntPairPacket packet;
  // The packet is a plain pair of ints, so position carries the meaning: lobby id in A, peer id in
  // B.
  packet.A = lobbyId;
  packet.B = peerId;
  connection->SendMessage(ZullOpCodes::GetLobbyMemberData, packet,
                          [callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            // A failed reply is not decoded as member data; only its text is
                            // passed on.
                            if (status != ResponseStatus::Success) {
                              callback(nullptr, ReplyText(response));
                              return;
                            }
                            // Deserialize fills an existing object, so an empty one is made first.
                            // It is shared, so the callback may keep it after this handler ends.
                            auto member = std::make_shared<LobbyMemberData>();
                            response->Deserialize(*member);
                            callback(member, std::nullopt);
                          });
}

void ZullLobbiesServer::GetLobbyInfo(int32_t lobbyId, LobbyInfoCallback callback) {
  GetLobbyInfo(lobbyId, std::move(callback), connection_);
}

void ZullLobbiesServer::GetLobbyInfo(int32_t lobbyId, LobbyInfoCallback callback,
                                     const ConnectionPtr& connection) {
  // The lobby id is sent as a bare int, without the pair packet that GetMemberData needs.
  connection->SendMessage(ZullOpCodes::GetLobbyInfo, lobbyId,
                          [callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(nullptr, ReplyText(response));
                              return;
                            }
                            auto info = std::make_shared<LobbyDataPacket>();
                            response->Deserialize(*info);
                            callback(info, std::nullopt);
                          });
}

}  // namespace Tessel::MasterServer
