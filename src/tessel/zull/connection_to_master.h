#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "tessel/logging/vx_logger.h"
#include "tessel/networking/iclient_socket.h"
#include "tessel/zull/help_box.h"

namespace Tessel::MasterServer {

// Keeps one connection to a master server, retrying with a wait that doubles from 0.5 s to
// 4 s until it connects. One per process, kept across scenes.
class ConnectionToMaster : public engine::Behaviour {
 public:
  static engine::Event<> OnConnectedToMaster;

  HelpBox _header{"This script automatically connects to any server. Most likely, you'll use it to connect to "
                  "Master server",
                  HelpBoxType::Info};
  bool ReadMasterServerAddressFromCmd = true;
  std::string ServerIp = "127.0.0.1";
  int32_t ServerPort = 5000;
  bool ConnectOnStart = false;
  float MinTimeToConnect = 0.5f;
  float MaxTimeToConnect = 4;
  float TimeToConnect = 0.5f;

  ConnectionToMaster();

  // The registered instance; null when there is none.
  static ConnectionToMaster* Instance() { return _instance; }
  void StartConnecting();
  // The connection to keep; the hub's by default.
  virtual std::shared_ptr<Networking::IClientSocket> GetConnection();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  Logging::VxLogger* Logger;

 private:
  engine::Task StartConnection();
  void OnConnected();
  void OnDisconnected();
  void Unsubscribe();

  static ConnectionToMaster* _instance;
  std::weak_ptr<Networking::IClientSocket> subscribed_;
  engine::Subscription connectedToken_;
  engine::Subscription disconnectedToken_;
};

}  // namespace Tessel::MasterServer
