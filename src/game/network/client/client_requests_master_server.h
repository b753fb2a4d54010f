#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/event.h"
#include "game/system/singleton.h"

namespace Vellgard {

class PlayerDbEntry;

// Drives the exchange with the root server from the first connection to the loaded player
// document: connect, game-service sign-in, automatic login, character screen. Reconnects
// when the root connection drops unless the root tier was logged out.
class ClientRequestsMasterServer : public Singleton<ClientRequestsMasterServer> {
 public:
  // Disconnects every open game-server connection; the match session registers it.
  static inline std::function<void()> DisconnectGameServers;

  static bool LeftGame() { return leftGame_; }

  void ConnectToRoot();
  void OnConnectedToRootMaster();
  void TryLoginToRoot();
  void AutoLogin(const std::string& id, const std::string& playGamesID, const std::string& clientVersion,
                 const std::string& clientVersionHash);
  void OnPlayerLoadedDone(std::shared_ptr<PlayerDbEntry> playerData);
  void OnDisconnectedFromRoot();
  static void EnterGame() { leftGame_ = false; }
  static void LeaveGame();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static inline bool leftGame_ = false;
  engine::Subscription connectedToken_;
  engine::Subscription disconnectedToken_;
};

}  // namespace Vellgard
