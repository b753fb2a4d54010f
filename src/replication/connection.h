#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "replication/endpoint.h"
#include "replication/property_mask.h"
#include "replication/protocol_token.h"
#include "replication/transport.h"

namespace replication {

class Entity;

// The other end of a transport connection: on the server one per client, on a client the
// server.
class Connection {
 public:
  Connection(uint32_t id, PeerHandle peer, Endpoint endpoint)
      : id_(id), peer_(peer), endpoint_(std::move(endpoint)) {}

  uint32_t ConnectionId() const { return id_; }
  const Endpoint& RemoteEndpoint() const { return endpoint_; }
  // Packets of the other side's unreliable stream that never arrived.
  uint32_t PacketsLost() const { return packetsLost_; }
  // Server: the token the client connected with (null when none).
  const ProtocolToken* ConnectToken() const { return token_.get(); }
  int CommandDejitterDelay() const { return dejitterDelay_; }
  bool IsAccepted() const { return accepted_; }
  std::string ToString() const { return "[Connection " + std::to_string(id_) + "]"; }

 private:
  friend class Client;
  friend class Entity;
  friend class Server;
  friend class Runtime;

  // What the server still owes this connection for one entity.
  struct EntityLink {
    uint16_t EntityId = 0;
    Entity* Ent = nullptr;
    PropertyMask Dirty;
    int Priority = 0;
    bool Created = false;
    // The frame its creation message went out: that message carried the frame's changes.
    int32_t CreatedFrame = 0;
  };
  struct SentSection {
    uint16_t EntityId = 0;
    PropertyMask Properties;
  };
  struct PacketRecord {
    uint32_t Sequence = 0;
    bool Valid = false;
    std::vector<SentSection> Sections;
  };
  static constexpr size_t kRecordCount = 64;
  // A reliable message waiting for the end of the frame; an entity's creation is written
  // then, with the values it has by that time.
  struct ReliableOp {
    bool CreateOf = false;
    uint16_t EntityId = 0;
    std::vector<uint8_t> Bytes;
  };

  EntityLink* FindLink(uint16_t entityId);
  void AddLink(Entity& entity, uint16_t entityId);
  // Whether there was a link to remove, and whether its creation had gone out.
  struct Unlinked {
    bool Found = false;
    bool Created = false;
  };
  Unlinked RemoveLink(uint16_t entityId);
  // A state packet that is lost: what it carried goes again, with the values of the time
  // it is sent.
  void Resend(const PacketRecord& record);
  void ReceivedSequence(uint32_t sequence);

  uint32_t id_;
  PeerHandle peer_;
  Endpoint endpoint_;
  std::unique_ptr<ProtocolToken> token_;
  int dejitterDelay_ = 0;
  bool accepted_ = false;
  bool closing_ = false;
  // Server: when the transport reported it connected; the connect request is due soon after.
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();

  // Unreliable stream bookkeeping, both directions.
  uint32_t packetsLost_ = 0;
  uint32_t lastReceived_ = 0;
  bool receivedAny_ = false;
  uint32_t nextSend_ = 1;

  // Client side: what it applied of the server's state packets, for its acks.
  uint32_t ackSequence_ = 0;
  uint32_t ackBits_ = 0;

  // Server side.
  std::vector<EntityLink> links_;  // in the order the entities were linked
  std::unordered_map<uint16_t, uint32_t> linkIndex_;
  std::array<PacketRecord, kRecordCount> records_{};
  std::vector<ReliableOp> reliableOut_;
};

}  // namespace replication
