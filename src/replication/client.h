#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "replication/runtime.h"

namespace replication {

// The client side: connects with a token, loads the scenes the server names, mirrors the
// server's entities and sends the commands of the entities it controls (nothing else).
class Client : public Runtime {
 public:
  // Loads a scene; the loader calls SceneLoadDone when the scene is in place.
  using SceneLoader = std::function<void(const std::string& scene)>;

  explicit Client(RuntimeSettings settings = {});
  ~Client() override;

  bool IsServer() const override { return false; }
  // Opens the client socket on any local endpoint.
  void Start();
  void Connect(const Endpoint& endpoint, std::unique_ptr<ProtocolToken> token = nullptr);
  void Disconnect();
  void Shutdown();
  void Step() override;

  // Null until the server has accepted the connection.
  Connection* ServerConnection() {
    return connection_ && connection_->accepted_ ? connection_.get() : nullptr;
  }
  bool IsConnected() const { return connection_ && connection_->accepted_; }

  void SetSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
  void SceneLoadDone();
  bool IsLoadingScene() const { return loading_; }

 private:
  void Receive();
  void OnConnected();
  void OnDisconnected();
  void OnReliable(std::span<const uint8_t> data);
  void HandleReliable(BitReader& reader, uint8_t type);
  void OnLoadScene(int32_t index);
  void OnCreate(BitReader& reader);
  void OnStatePacket(BitReader& reader);
  void OnEventPacket(BitReader& reader, bool global);
  void RecordApplied(uint32_t sequence);
  void Simulate();
  void SendCommands();
  void Fail();
  void EndSession();

  std::unique_ptr<Connection> connection_;
  std::unique_ptr<ProtocolToken> token_;
  Endpoint endpoint_;
  bool connecting_ = false;
  std::chrono::steady_clock::time_point deadline_;
  SceneLoader loader_;
  bool loading_ = false;
  std::string loadingScene_;
  std::vector<std::vector<uint8_t>> held_;
};

}  // namespace replication
