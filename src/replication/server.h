#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "replication/runtime.h"

namespace replication {

// The authoritative side: owns every entity, accepts or refuses connect requests, drives
// scene loads, executes the controllers' commands and sends states, results and events.
class Server : public Runtime {
 public:
  explicit Server(RuntimeSettings settings = {});
  ~Server() override;

  bool IsServer() const override { return true; }
  // Listens on port (0: any free port).
  void Start(uint16_t port);
  uint16_t Port() const { return transport_.BoundPort(); }
  void Shutdown();
  void Step() override;

  // Loads the scene here and on every connection (also on those that join later).
  void LoadScene(const std::string& name);
  const std::string& CurrentScene() const { return sceneName_; }

  Entity& Instantiate(int32_t templateId, const StateDescriptor& state, Vector3 position = {},
                      Quaternion rotation = {});
  void Destroy(Entity& entity);

  std::vector<Connection*> Connections();
  void Disconnect(Connection& connection);

 private:
  void Receive();
  // Drops peers that take too long to connect, or too many connecting from one address.
  void DropStalledPeers();
  void OnPeerConnected(PeerHandle peer);
  void OnPeerDisconnected(PeerHandle peer);
  void OnReliable(Connection& connection, std::span<const uint8_t> data);
  void OnConnectRequest(Connection& connection, BitReader& reader);
  void OnCommandPacket(Connection& connection, BitReader& reader);
  void ProcessAcks(Connection& connection, uint32_t ack, uint32_t bits);
  void ExecuteCommands();
  void DeliverEvents();
  void SendFrame();
  void SendReliable(Connection& connection);
  void SendState(Connection& connection);
  Entity::ProxySection& ProxySectionFor(Entity& entity, const PropertyMask& owed);
  static void WriteSectionHeader(BitWriter& w, const Entity& entity, size_t bodyBits);
  void SortByPriority(int lowest, int highest);
  std::vector<uint8_t> CreateMessage(Entity& entity, Connection& connection);
  void LinkEntity(Entity& entity, Connection& connection);
  Connection* FindConnection(PeerHandle peer);
  uint16_t NextEntityId();

  std::vector<std::unique_ptr<Connection>> connections_;
  std::unordered_map<PeerHandle, Connection*> byPeer_;
  std::vector<std::unique_ptr<Connection>> closed_;
  uint32_t nextConnectionId_ = 1;
  uint16_t nextEntityId_ = 0;
  bool hasScene_ = false;
  int32_t sceneIndex_ = 0;
  std::string sceneName_;

  // A frame's working memory, kept between frames.
  struct Candidate {
    uint32_t Link;
    int Priority;
  };
  std::vector<Candidate> candidates_;
  std::vector<Candidate> sorted_;
  std::vector<size_t> counts_;
  BitWriter packet_;
};

}  // namespace replication
