/*
 * Requests the list of games, filtered or not, and hands the decoded packets to a callback. The
 * shorter overloads end in the one that takes a connection, which checks the link, sends the
 * filter as bytes and handles the reply. A missing connection and an unsuccessful reply are both
 * logged and give an empty list, so the callback cannot tell them from a search without matches.
 */
#include "tessel/zull/modules/matchmaker/zull_matchmaker_client.h"

#include "tessel/logging/logs.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/reply_text.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::SerializationExtensions;
using Networking::StringDictionary;

ZullMatchmakerClient::ZullMatchmakerClient(std::shared_ptr<Networking::IClientSocket> connection)
    : ZullBaseClient(std::move(connection)) {}

void ZullMatchmakerClient::FindGames(FindGamesCallback callback) {
  // An empty dictionary stands for no filter.
  FindGames(StringDictionary(), std::move(callback), connection_);
}

void ZullMatchmakerClient::FindGames(StringDictionary filter, FindGamesCallback callback) {
  FindGames(filter, std::move(callback), connection_);
}

void ZullMatchmakerClient::FindGames(const StringDictionary& filter, FindGamesCallback callback,
                                     const std::shared_ptr<Networking::IClientSocket>& connection) {
  // On this path the callback runs before FindGames returns, so callers must be ready for that.
  if (!connection || !connection->IsConnected()) {
    Logs::Error("Not connected");
    callback({});
    return;
  }
  connection->SendMessage(
      Networking::ZullOpCodes::FindGames, SerializationExtensions::ToBytes(filter),
      [callback = std::move(callback)](ResponseStatus status,
                                       const std::shared_ptr<IIncommingMessage>& response) {
        if (status != ResponseStatus::Success) {
          Logs::Error(ReplyText(response, "Unknown error while requesting a list of games"));
          callback({});
          return;
        }
        callback(response->DeserializeList([] { return std::make_shared<GameInfoPacket>(); }));
      });
}

}  // namespace Tessel::MasterServer
