#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/matchmaker/packets/game_info_packet.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// The list of games; empty on failure as well.
using FindGamesCallback = std::function<void(const std::vector<std::shared_ptr<GameInfoPacket>>& games)>;

// Lists the games a master server knows.
class ZullMatchmakerClient final : public ZullBaseClient {
 public:
  explicit ZullMatchmakerClient(std::shared_ptr<Networking::IClientSocket> connection);

  void FindGames(FindGamesCallback callback);
  void FindGames(Networking::StringDictionary filter, FindGamesCallback callback);
  void FindGames(const Networking::StringDictionary& filter, FindGamesCallback callback,
                 const std::shared_ptr<Networking::IClientSocket>& connection);
};

}  // namespace Tessel::MasterServer
