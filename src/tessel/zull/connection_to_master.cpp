/*
 * Connects to a master server in the background, trying again until the socket reports a
 * connection. Awake registers the single instance and settles the address, Start or an outside
 * caller begins the attempts, and StartConnection loops over them. TimeToConnect is shared between
 * that loop, which lengthens it, and the socket's event handlers, which reset it.
 */
#include "tessel/zull/connection_to_master.h"

#include <algorithm>

#include "engine/console.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "tessel/logging/log_manager.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

engine::Event<> ConnectionToMaster::OnConnectedToMaster;
ConnectionToMaster* ConnectionToMaster::_instance = nullptr;

ConnectionToMaster::ConnectionToMaster() : Logger(&Logging::LogManager::GetLogger("ConnectionToMaster")) {}

void ConnectionToMaster::Awake() {
  // A duplicate destroys itself and leaves the registered instance and its settings alone.
  if (_instance) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  // Detached first, so that it is no longer under a parent when it is marked to be kept.
  transform().SetParent(nullptr);
  engine::KeepAcrossScenes(gameObject());
  if (!ReadMasterServerAddressFromCmd) return;
  ZullArgs& args = Zull::Args();
  // Command-line values replace the fields only when given, and do so before Start can connect
  // with them.
  if (args.IsProvided(args.Names.MasterIp) && args.MasterIp()) ServerIp = *args.MasterIp();
  if (args.IsProvided(args.Names.MasterPort)) ServerPort = args.MasterPort();
}

void ConnectionToMaster::Start() {
  if (ConnectOnStart) StartConnecting();
}

void ConnectionToMaster::OnDestroy() {
  Unsubscribe();
  // A destroyed duplicate must not clear the registration of the real instance.
  if (_instance == this) _instance = nullptr;
}

void ConnectionToMaster::OnApplicationQuit() {
  if (auto connection = GetConnection()) connection->Disconnect();
}

std::shared_ptr<Networking::IClientSocket> ConnectionToMaster::GetConnection() { return Zull::Connection(); }

void ConnectionToMaster::StartConnecting() { StartTask(StartConnection()); }

void ConnectionToMaster::Unsubscribe() {
  if (auto connection = subscribed_.lock()) {
    connectedToken_.Reset();
    disconnectedToken_.Reset();
  }
  subscribed_.reset();
}

engine::Task ConnectionToMaster::StartConnection() {
  co_await engine::WaitSeconds{0.2};
  std::shared_ptr<Networking::IClientSocket> connection = GetConnection();
  // Drops handlers from an earlier call, so that one connection event does not reach this object
  // twice.
  Unsubscribe();
  subscribed_ = connection;
  // The handlers capture this, which is why OnDestroy unsubscribes.
  connectedToken_ = connection->Connected().Add([this] { OnConnected(); });
  disconnectedToken_ = connection->Disconnected().Add([this] { OnDisconnected(); });

  while (true) {
    co_await engine::NextFrame{};
    if (connection->IsConnected()) co_return;
    std::string address = ServerIp + ":" + std::to_string(ServerPort);
    Logger->Debug((connection->IsConnecting() ? "Retrying to connect to server at: " : "Connecting to server at: ") +
                  address);
    engine::Console::Error("ConnectionToMaster is connecting; disable this component where the game makes its own "
                           "master-server connection");
    connection->Connect(ServerIp, ServerPort);
    co_await engine::WaitSeconds{TimeToConnect};
    // With the default fields, failed attempts wait 0.5, 1, 2, 4 and then 4 seconds again.
    if (!connection->IsConnected()) TimeToConnect = std::min(TimeToConnect * 2, MaxTimeToConnect);
  }
}

void ConnectionToMaster::OnConnected() {
  TimeToConnect = MinTimeToConnect;
  Logger->Info("Connected to: " + ServerIp + ":" + std::to_string(ServerPort));
  OnConnectedToMaster.Invoke();
}

void ConnectionToMaster::OnDisconnected() { TimeToConnect = MinTimeToConnect; }

}  // namespace Tessel::MasterServer
