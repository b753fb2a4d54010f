#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "replication/endpoint.h"

struct _ENetHost;
struct _ENetPeer;

namespace replication {

using PeerHandle = _ENetPeer*;

enum class Channel : uint8_t { Reliable = 0, State = 1, Events = 2 };
inline constexpr int kChannelCount = 3;

struct TransportEvent {
  enum class Kind { None, Connected, Disconnected, Received } Type = Kind::None;
  PeerHandle Peer = nullptr;
  Channel OnChannel = Channel::Reliable;
  std::vector<uint8_t> Data;
};

// The UDP transport over ENet: one host, reliable-ordered and unreliable channels. Serviced
// only from the main thread, by Poll.
class Transport {
 public:
  Transport();
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // Throws IOException when the host cannot be made (port taken).
  void Listen(uint16_t port, int maxPeers);
  void StartClient();
  // Null when the address does not resolve.
  PeerHandle Connect(const Endpoint& endpoint, uint32_t timeoutMs);
  void Send(PeerHandle peer, Channel channel, std::span<const uint8_t> bytes);
  // One received event, without waiting; false when there is none.
  bool Poll(TransportEvent& event);
  void Flush();
  void Disconnect(PeerHandle peer, bool now);
  void Close();

  // Listening host: the peers whose transport handshake is under way, each with the time it
  // was first seen so, oldest first.
  struct Handshake {
    PeerHandle Peer = nullptr;
    std::chrono::steady_clock::time_point Since;
  };
  std::vector<Handshake> Handshakes(std::chrono::steady_clock::time_point now);
  // Forgets a peer at once, telling it nothing and raising no event.
  void Drop(PeerHandle peer);

  uint16_t BoundPort() const;
  uint64_t TotalSentBytes() const;
  Endpoint RemoteEndpoint(PeerHandle peer) const;
  bool IsOpen() const { return host_ != nullptr; }

  // Test hook: when set, each received datagram for which it returns true is dropped, as
  // if lost on the way.
  void SetReceiveLoss(std::function<bool()> drop) { drop_ = std::move(drop); }
  bool ShouldDrop() const { return drop_ && drop_(); }

 private:
  _ENetHost* host_ = nullptr;
  std::function<bool()> drop_;
  // By peer slot: the handshake being timed there (ENet's id of the connection) and its start.
  struct Seen {
    uint32_t ConnectId = 0;
    std::chrono::steady_clock::time_point Since;
  };
  std::vector<Seen> seen_;
};

}  // namespace replication
