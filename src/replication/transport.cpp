/*
 * Runs one ENet host, as listener or client, and turns its events into TransportEvents. Listen or
 * StartClient opens the host, closing an open one first; Connect throws without a host, while
 * sending and polling then do nothing. Poll also drives ENet's own traffic and hands out one event
 * per call, so it is called until it returns false. The first Transport initialises the ENet
 * library and the last one to go shuts it down.
 */
#include "replication/transport.h"

#include <enet/enet.h>

#include <algorithm>

#include "engine/exception.h"

namespace replication {

namespace {

int& EnetUsers() {
  static int users = 0;
  return users;
}

// ENet's intercept has no user pointer; Poll names the transport being serviced.
thread_local Transport* servicing = nullptr;

// Returning 1 tells ENet that the datagram has been dealt with, so it is not parsed; 0 lets it
// through.
int Intercept(ENetHost*, ENetEvent*) { return servicing != nullptr && servicing->ShouldDrop() ? 1 : 0; }

}  // namespace

Transport::Transport() {
  if (EnetUsers()++ == 0 && enet_initialize() != 0) {
    // The destructor does not run when a constructor throws, so the count is taken back here and
    // the next Transport tries to initialise again.
    --EnetUsers();
    throw engine::IOException("ENet could not be initialised");
  }
}

Transport::~Transport() {
  // The host must be destroyed before ENet is shut down below.
  Close();
  if (--EnetUsers() == 0) {
    enet_deinitialize();
  }
}

void Transport::Listen(uint16_t port, int maxPeers) {
  Close();
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = port;
  host_ = enet_host_create(&address, static_cast<size_t>(maxPeers), kChannelCount, 0, 0);
  if (host_ == nullptr) {
    throw engine::IOException("Unable to listen on port " + std::to_string(port));
  }
  host_->intercept = &Intercept;
  // One entry per ENet peer slot; Handshakes uses the same index for both arrays.
  seen_.assign(host_->peerCount, Seen{});
}

void Transport::StartClient() {
  Close();
  // Without an address the host takes no incoming connections, and it has room for one peer. seen_
  // stays empty, so Handshakes returns nothing for a client.
  host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (host_ == nullptr) {
    throw engine::IOException("Unable to open a client socket");
  }
  host_->intercept = &Intercept;
}

PeerHandle Transport::Connect(const Endpoint& endpoint, uint32_t timeoutMs) {
  if (host_ == nullptr) {
    throw engine::InvalidOperationException("The transport is not started");
  }
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, endpoint.Address.c_str()) != 0) {
    return nullptr;
  }
  address.port = endpoint.Port;
  ENetPeer* peer = enet_host_connect(host_, &address, kChannelCount, 0);
  if (peer != nullptr) {
    // Zero selects ENet's default timeout limit; the equal minimum and maximum make ENet give up
    // on a silent peer after about timeoutMs.
    enet_peer_timeout(peer, 0, timeoutMs, timeoutMs);
  }
  return peer;
}

void Transport::Send(PeerHandle peer, Channel channel, std::span<const uint8_t> bytes) {
  if (host_ == nullptr || peer == nullptr) {
    return;
  }
  // No flags, as for Channel::State, means unreliable but sequenced: a packet older than one
  // already delivered is discarded. Unsequenced events may arrive in any order.
  enet_uint32 flags = 0;
  if (channel == Channel::Reliable) {
    flags = ENET_PACKET_FLAG_RELIABLE;
  } else if (channel == Channel::Events) {
    flags = ENET_PACKET_FLAG_UNSEQUENCED;
  }
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
  // ENet owns the packet once it is queued; when queueing fails it is still ours to free.
  if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0) {
    enet_packet_destroy(packet);
  }
}

bool Transport::Poll(TransportEvent& event) {
  // The data buffer keeps its memory from one event to the next.
  event.Type = TransportEvent::Kind::None;
  event.Peer = nullptr;
  event.OnChannel = Channel::Reliable;
  event.Data.clear();
  if (host_ == nullptr) {
    return false;
  }
  ENetEvent e{};
  servicing = this;
  const int got = enet_host_service(host_, &e, 0);
  servicing = nullptr;
  if (got <= 0) {
    return false;
  }
  event.Peer = e.peer;
  switch (e.type) {
    case ENET_EVENT_TYPE_CONNECT:
      event.Type = TransportEvent::Kind::Connected;
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      event.Type = TransportEvent::Kind::Disconnected;
      break;
    case ENET_EVENT_TYPE_RECEIVE:
      event.Type = TransportEvent::Kind::Received;
      event.OnChannel = static_cast<Channel>(e.channelID);
      // The bytes are copied out because a received packet belongs to the receiver and is
      // destroyed right after.
      event.Data.assign(e.packet->data, e.packet->data + e.packet->dataLength);
      enet_packet_destroy(e.packet);
      break;
    default:
      return false;
  }
  return true;
}

void Transport::Flush() {
  if (host_ != nullptr) {
    enet_host_flush(host_);
  }
}

// With now, the peer is told at once, its queued packets are discarded and no Disconnected event
// follows here. Otherwise a connected peer gets its queued packets first, and the event comes from
// a later Poll.
void Transport::Disconnect(PeerHandle peer, bool now) {
  if (host_ == nullptr || peer == nullptr) {
    return;
  }
  if (now) {
    enet_peer_disconnect_now(peer, 0);
  } else {
    enet_peer_disconnect_later(peer, 0);
  }
}

void Transport::Close() {
  if (host_ != nullptr) {
    for (size_t i = 0; i < host_->peerCount; ++i) {
      ENetPeer* peer = &host_->peers[i];
      if (peer->state == ENET_PEER_STATE_CONNECTED) {
        enet_peer_disconnect_now(peer, 0);
      }
    }
    enet_host_flush(host_);
    enet_host_destroy(host_);
    host_ = nullptr;
    seen_.clear();
  }
}

// A slot's clock starts at the first call that finds its connection handshaking, so Since is only
// as exact as the calls are frequent. A connection found at 10 s and again at 12 s reports 10 s
// both times.
std::vector<Transport::Handshake> Transport::Handshakes(std::chrono::steady_clock::time_point now) {
  std::vector<Handshake> list;
  if (host_ == nullptr) {
    return list;
  }
  for (size_t i = 0; i < host_->peerCount && i < seen_.size(); ++i) {
    ENetPeer* peer = &host_->peers[i];
    const bool handshaking = peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
                             peer->state == ENET_PEER_STATE_CONNECTION_PENDING ||
                             peer->state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
    if (!handshaking) {
      continue;
    }
    // A slot taken by a new connection starts its own clock.
    if (seen_[i].ConnectId != peer->connectID) {
      seen_[i] = Seen{peer->connectID, now};
    }
    list.push_back(Handshake{peer, seen_[i].Since});
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const Handshake& a, const Handshake& b) { return a.Since < b.Since; });
  return list;
}

void Transport::Drop(PeerHandle peer) {
  if (host_ != nullptr && peer != nullptr) {
    enet_peer_reset(peer);
  }
}

uint16_t Transport::BoundPort() const {
  if (host_ == nullptr) {
    return 0;
  }
  ENetAddress address{};
  // Listening on port 0 lets the system choose, so the socket is asked for the real port; the
  // host's stored address is the fallback.
  if (enet_socket_get_address(host_->socket, &address) != 0) {
    return host_->address.port;
  }
  return address.port;
}

uint64_t Transport::TotalSentBytes() const { return host_ == nullptr ? 0 : host_->totalSentData; }

Endpoint Transport::RemoteEndpoint(PeerHandle peer) const {
  Endpoint endpoint;
  if (peer == nullptr) {
    return endpoint;
  }
  char text[64] = {};
  enet_address_get_host_ip(&peer->address, text, sizeof text);
  endpoint.Address = text;
  endpoint.Port = peer->address.port;
  return endpoint;
}

}  // namespace replication
