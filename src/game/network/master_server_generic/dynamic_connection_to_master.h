#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/task.h"
#include "game/network/master_server_generic/master_server_type.h"
#include "game/system/singleton.h"
#include "tessel/networking/iclient_socket.h"

namespace platform {
class Http;
}

namespace Vellgard {

// Finds the root server's address (once per run, from the lookup page) and connects a tier
// with a back-off that doubles from 0.5 s to 8 s and never gives up. Waits are game time.
class DynamicConnectionToMaster : public Singleton<DynamicConnectionToMaster> {
 public:
  static constexpr float MAX_TIME_TO_CONNECT = 8;

  int rootMasterServerPort;
  float TIME_TO_CONNECT = 0.5f;
  float MIN_TIME_TO_CONNECT = 0.5f;
  // The page whose whole body is the root address; configuration "rootAddressLookupUrl".
  std::string lookupUrl;

  static inline engine::Event<const std::string&> OnIPLoaded;
  static inline engine::Event<> OnConnectedToRootMaster;
  static inline engine::Event<> OnConnectedToDataMaster;
  static inline engine::Event<> OnConnectedToChatMaster;
  static inline engine::Event<> OnConnectedToVoiceMaster;
  static inline engine::Event<> OnDisconnectedFromRootMaster;
  static inline engine::Event<> OnDisconnectedFromDataMaster;
  static inline engine::Event<> OnDisconnectedFromChatMaster;
  static inline engine::Event<> OnDisconnectedFromVoiceMaster;

  DynamicConnectionToMaster();
  ~DynamicConnectionToMaster() override;

  void ConnectToRootMasterServer();
  void StartConnecting(const std::string& ip, int port, MasterServerType type, float initialDelay);
  virtual std::shared_ptr<Tessel::Networking::IClientSocket> GetConnection(MasterServerType type);

  static const std::string& CurrentIP() { return currentIP_; }
  const std::string& RootServerIP() const { return rootServerIP; }
  float InitDelay() const { return initDelay; }

  // A host name or an IP address literal, nothing else: the lookup body becomes part of an
  // address.
  static bool IsHostOrAddress(std::string_view text);

 protected:
  void OnApplicationQuit() override;

 private:
  engine::Task LoadRootAddress();
  engine::Task StartConnection(std::string ip, int port, MasterServerType type, float initialDelay);
  void OnConnected(MasterServerType type);
  void OnDisconnected(MasterServerType type);
  void ShowLookupFailure();

  float initDelay = 0.2f;
  std::string rootServerIP;
  static inline std::string currentIP_;
  std::map<MasterServerType, engine::Subscription> connectedHandlers;
  std::map<MasterServerType, engine::Subscription> disconnectedHandlers;
  std::unique_ptr<platform::Http> http_;
};

}  // namespace Vellgard
