/*
 * Runs the authoritative side of replication, one fixed frame at a time. Step takes in packets,
 * drops peers that stall while connecting, simulates, executes the queued commands, delivers
 * events and then sends, so a frame's packets carry the results of that same frame. A connection
 * lives in connections_, is looked up through byPeer_ and moves to closed_ when it goes, which
 * keeps raw pointers to it valid until Step ends. Reliable messages wait in the connection's
 * reliableOut_ and leave in order. State travels unreliably: a link's Dirty mask holds what the
 * client is still owed, and the acks in command packets settle the records of what was sent.
 */
#include "replication/server.h"

#include <algorithm>

#include "engine/exception.h"
#include "replication/connect_request.h"
#include "replication/message_type.h"
#include "replication/property_codec.h"
#include "replication/replication_log.h"
#include "replication/state_serializer.h"
#include "replication/type_registry.h"

namespace replication {

Server::Server(RuntimeSettings settings) : Runtime(settings) {}

// Shutdown returns early when the server is not running, so an explicit Shutdown before
// destruction does no harm.
Server::~Server() { Shutdown(); }

// Listeners hear StartBegin before the port is open and StartDone once running_ is set, so
// entities can be instantiated from StartDone but not from StartBegin.
void Server::Start(uint16_t port) {
  CurrentScope scope(*this);
  if (running_) {
    throw engine::InvalidOperationException("The server is already running");
  }
  StartListeners();
  ForEachListener([](GlobalListener& l) { l.StartBegin(); });
  // With the default settings this asks for 64 + 32 = 96 slots. The extra ones let a client beyond
  // the limit connect far enough to be told that the server is full.
  transport_.Listen(port, settings_.MaxConnections + settings_.MaxPendingConnections);
  running_ = true;
  frame_ = 0;
  ForEachListener([](GlobalListener& l) { l.StartDone(); });
}

void Server::Shutdown() {
  CurrentScope scope(*this);
  if (!running_) {
    return;
  }
  // Marked before ShutdownRuntime so that Connections() lists none of them while it runs; the
  // objects themselves are freed only afterwards.
  for (auto& c : connections_) {
    c->closing_ = true;
  }
  ShutdownRuntime();
  connections_.clear();
  byPeer_.clear();
  closed_.clear();
}

void Server::Step() {
  if (!running_) {
    return;
  }
  CurrentScope scope(*this);
  // Runs before frame_ advances, so whatever arrives here belongs to the frame about to begin;
  // OnCommandPacket stamps its commands with frame_ + 1 for that reason.
  Receive();
  DropStalledPeers();
  ++frame_;
  for (auto* entity : Entities()) {
    if (entity->IsAttached()) {
      for (auto* b : entity->Object().Behaviours()) {
        b->SimulateOwner();
      }
    }
  }
  ExecuteCommands();
  DeliverEvents();
  SendFrame();
  transport_.Flush();
  EndFrame();
  closed_.clear();
}

void Server::LoadScene(const std::string& name) {
  if (!scenes_.IndexOf) {
    throw engine::InvalidOperationException("No scene table is set");
  }
  // Looked up before any member changes: IndexOf throws for an unknown name, and the current scene
  // then stays as it was.
  sceneIndex_ = scenes_.IndexOf(name);
  sceneName_ = name;
  hasScene_ = true;
  ForEachListener([&](GlobalListener& l) { l.SceneLoadLocalBegin(name); });
  ForEachListener([&](GlobalListener& l) { l.SceneLoadLocalDone(name); });
  BitWriter w;
  w.WriteUInt8(static_cast<uint8_t>(MessageType::LoadScene));
  w.WriteInt32(sceneIndex_);
  // Connections accepted later get the scene from OnConnectRequest, so those still pending are
  // passed over here.
  for (auto& c : connections_) {
    if (c->accepted_) {
      c->reliableOut_.push_back(Connection::ReliableOp{false, kNoEntity, w.Bytes()});
    }
  }
}

// Counts on from the last id handed out, so the id of a destroyed entity comes back only after the
// counter has gone round. After 65535 the counter wraps to 0, which is skipped like kNoEntity.
// Throws when the search finds no free id.
uint16_t Server::NextEntityId() {
  for (int tries = 0; tries < 0xFFFF; ++tries) {
    nextEntityId_ = static_cast<uint16_t>(nextEntityId_ + 1);
    if (nextEntityId_ == kNoEntity || nextEntityId_ == 0) {
      continue;
    }
    if (FindEntity(nextEntityId_) == nullptr) {
      return nextEntityId_;
    }
  }
  throw engine::InvalidOperationException("No free entity id");
}

// Links the new entity to the accepted connections. The creation message is not built here but in
// SendReliable at the end of the frame, so properties set right after this call still travel in
// it.
Entity& Server::Instantiate(int32_t templateId, const StateDescriptor& state, Vector3 position,
                            Quaternion rotation) {
  if (!running_) {
    throw engine::InvalidOperationException("The server is not running");
  }
  const uint16_t id = NextEntityId();
  Entity& entity = AddEntity(id, templateId, state, position, rotation, true, false);
  AttachEntity(entity);
  for (auto& c : connections_) {
    if (c->accepted_ && !c->closing_) {
      LinkEntity(entity, *c);
    }
  }
  return entity;
}

// Queues a creation without bytes: its place among the reliable messages is fixed now, its content
// when it is sent.
void Server::LinkEntity(Entity& entity, Connection& connection) {
  connection.AddLink(entity, entity.NetworkId());
  connection.reliableOut_.push_back(Connection::ReliableOp{true, entity.NetworkId(), {}});
}

void Server::Destroy(Entity& entity) {
  // An entity that is not the one registered under its id is left alone, which covers a second
  // Destroy before its memory goes.
  if (FindEntity(entity.NetworkId()) != &entity) {
    return;
  }
  entity.RevokeControl();
  const uint16_t id = entity.NetworkId();
  for (auto& c : connections_) {
    const auto removed = c->RemoveLink(id);
    if (!removed.Found) {
      continue;
    }
    // Created means that the creation message has gone out, so the client has to be told to remove
    // the entity.
    if (removed.Created) {
      BitWriter w;
      w.WriteUInt8(static_cast<uint8_t>(MessageType::DestroyEntity));
      w.WriteUInt16(id);
      c->reliableOut_.push_back(Connection::ReliableOp{false, id, w.Bytes()});
    } else {
      // The creation is still queued here; taking it out means the client never hears of the
      // entity at all.
      std::erase_if(c->reliableOut_, [&](const Connection::ReliableOp& op) { return op.EntityId == id; });
    }
  }
  RemoveEntity(entity);
}

// Lists the connections that were accepted and are not on their way out. The list is a copy, but
// the pointers in it are owned by the server and should not be kept beyond the frame.
std::vector<Connection*> Server::Connections() {
  std::vector<Connection*> list;
  for (auto& c : connections_) {
    if (c->accepted_ && !c->closing_) {
      list.push_back(c.get());
    }
  }
  return list;
}

// Only asks the transport. The connection stays listed, and its entities stay under its control,
// until Receive polls the Disconnected event and OnPeerDisconnected does the rest.
void Server::Disconnect(Connection& connection) { transport_.Disconnect(connection.peer_, false); }

Connection* Server::FindConnection(PeerHandle peer) {
  auto it = byPeer_.find(peer);
  return it == byPeer_.end() ? nullptr : it->second;
}

void Server::Receive() {
  TransportEvent event;
  while (transport_.Poll(event)) {
    switch (event.Type) {
      case TransportEvent::Kind::Connected:
        OnPeerConnected(event.Peer);
        break;
      case TransportEvent::Kind::Disconnected:
        OnPeerDisconnected(event.Peer);
        break;
      case TransportEvent::Kind::Received: {
        Connection* c = FindConnection(event.Peer);
        // Packets can still come from a peer that was refused or already removed. The check for
        // empty data also protects the reads of the first byte, here and in OnReliable.
        if (c == nullptr || c->closing_ || event.Data.empty()) {
          break;
        }
        // A reader that runs out of data throws, and the catch limits the damage to this one
        // packet. What was handled before the throw, such as acks or earlier commands, stays in
        // effect.
        try {
          if (event.OnChannel == Channel::Reliable) {
            OnReliable(*c, event.Data);
          } else if (event.OnChannel == Channel::State && c->accepted_ &&
                     event.Data[0] == static_cast<uint8_t>(MessageType::CommandPacket)) {
            BitReader reader(std::span<const uint8_t>(event.Data).subspan(1));
            OnCommandPacket(*c, reader);
          }
          // Anything else a client sends is ignored.
        } catch (const engine::Exception& e) {
          ReplicationLog::Warn("Dropped a malformed packet from " + c->ToString() + ": " + e.Message());
        }
        break;
      }
      case TransportEvent::Kind::None:
        break;
    }
  }
}

void Server::DropStalledPeers() {
  const auto now = std::chrono::steady_clock::now();
  const auto limit = std::chrono::milliseconds(settings_.ConnectStepTimeoutMs);
  // Handshakes under way and connections that owe their connect request (or leave refused).
  struct Pending {
    PeerHandle Peer;
    std::string Address;
    std::chrono::steady_clock::time_point Since;
    bool Connected;
  };
  std::vector<Pending> pending;
  for (const auto& handshake : transport_.Handshakes(now)) {
    pending.push_back(
        Pending{handshake.Peer, transport_.RemoteEndpoint(handshake.Peer).Address, handshake.Since, false});
  }
  for (const auto& c : connections_) {
    // A refused connection has closing_ set but stays in connections_ until its peer leaves, so it
    // counts as pending too and is cut off if it lingers.
    if (!c->accepted_ || c->closing_) {
      pending.push_back(Pending{c->peer_, c->endpoint_.Address, c->since_, true});
    }
  }
  if (pending.empty()) {
    return;
  }
  // The newest of an address keep their place: a flood cannot hold out the client that
  // comes after it, which needs a slot only for a round trip.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Pending& a, const Pending& b) { return a.Since > b.Since; });
  std::unordered_map<std::string, int> perAddress;
  for (const auto& p : pending) {
    // The list runs from newest to oldest, so with a limit of 8 the ninth newest of an address and
    // those older than it are dropped, however short their wait.
    const bool tooMany = ++perAddress[p.Address] > settings_.MaxPendingPerAddress;
    if (now - p.Since <= limit && !tooMany) {
      continue;
    }
    if (!p.Connected) {
      transport_.Drop(p.Peer);
      continue;
    }
    // The search cannot fail: the peer was copied from connections_ above and occurs there once.
    auto it = std::find_if(connections_.begin(), connections_.end(),
                           [&](const auto& c) { return c->peer_ == p.Peer; });
    // The connection is taken out at once instead of waiting for an event. Should a Disconnected
    // event still come for this peer, OnPeerDisconnected finds no entry and returns.
    transport_.Disconnect(p.Peer, true);
    (*it)->closing_ = true;
    byPeer_.erase(p.Peer);
    closed_.push_back(std::move(*it));
    connections_.erase(it);
  }
}

void Server::OnPeerConnected(PeerHandle peer) {
  connections_.push_back(
      std::make_unique<Connection>(nextConnectionId_++, peer, transport_.RemoteEndpoint(peer)));
  // The raw pointer stays good while connections_ grows or shifts, because the vector holds
  // unique_ptrs and the connection itself does not move.
  byPeer_[peer] = connections_.back().get();
}

void Server::OnPeerDisconnected(PeerHandle peer) {
  auto it =
      std::find_if(connections_.begin(), connections_.end(), [&](const auto& c) { return c->peer_ == peer; });
  if (it == connections_.end()) {
    return;
  }
  // Kept until the frame ends: events made this frame may still point at it.
  byPeer_.erase(peer);
  closed_.push_back(std::move(*it));
  connections_.erase(it);
  Connection& connection = *closed_.back();
  // Read before closing_ is set below, so listeners hear Disconnected only for connections that
  // were accepted.
  const bool wasAccepted = connection.accepted_ && !connection.closing_;
  connection.closing_ = true;
  // Control is revoked before the listeners run, so they no longer find the leaving connection as
  // a controller.
  for (auto* entity : Entities()) {
    if (entity->Controller() == &connection) {
      entity->RevokeControl();
    }
  }
  if (wasAccepted) {
    ForEachListener([&](GlobalListener& l) { l.Disconnected(connection); });
  }
}

// Only a first connect request has any effect; a repeated one after acceptance is ignored, so a
// client cannot be linked to the entities twice. Needs non-empty data, which Receive ensures.
void Server::OnReliable(Connection& connection, std::span<const uint8_t> data) {
  if (data[0] != static_cast<uint8_t>(MessageType::Connect) || connection.accepted_) {
    return;
  }
  BitReader reader(data.subspan(1));
  OnConnectRequest(connection, reader);
}

// Answers a connect request with either a refusal or an Accept followed by the scene and the
// existing entities. All fields are read before anything changes, so a truncated request leaves
// the connection pending and DropStalledPeers limits how long it may stay so.
void Server::OnConnectRequest(Connection& connection, BitReader& reader) {
  const uint32_t magic = reader.ReadUInt32();
  const uint8_t version = reader.ReadUInt8();
  const uint8_t dejitter = reader.ReadUInt8();
  const std::string tokenClass = reader.ReadString();
  const std::vector<uint8_t> tokenBytes = reader.ReadByteArray();
  std::string refusal;
  if (magic != kProtocolMagic || version != kProtocolVersion) {
    refusal = "Protocol mismatch";
  } else if (static_cast<int>(Connections().size()) >= settings_.MaxConnections) {
    refusal = "Server is full";
  } else if (!tokenClass.empty()) {
    connection.token_ = tokens_.Create(tokenClass);
    // A class for which Create returns null does not refuse the client; the listeners see a
    // request without a token and decide.
    if (connection.token_) {
      try {
        BitReader tokenReader(tokenBytes);
        connection.token_->Read(tokenReader);
      } catch (const engine::Exception&) {
        connection.token_.reset();
        refusal = "Malformed connect token";
      }
    }
  }
  // Caps the client's byte at 30 frames, one second at the default frame rate, so that a value
  // like 255 cannot keep commands queued for longer.
  connection.dejitterDelay_ = std::min<int>(dejitter, 30);
  if (refusal.empty()) {
    ConnectRequest request(connection.endpoint_, connection.token_.get());
    ForEachListener([&](GlobalListener& l) {
      // The first refusal settles the matter; listeners after it are not asked.
      if (!request.IsRefused()) {
        l.ConnectRequest(request);
      }
    });
    if (request.IsRefused()) {
      refusal = request.Reason();
    }
  }
  BitWriter w;
  if (!refusal.empty()) {
    w.WriteUInt8(static_cast<uint8_t>(MessageType::Refuse));
    w.WriteString(refusal);
    // Sent directly because SendFrame skips connections that are not accepted, so a message in
    // reliableOut_ would never leave.
    transport_.Send(connection.peer_, Channel::Reliable, w.Bytes());
    transport_.Disconnect(connection.peer_, false);
    connection.closing_ = true;
    return;
  }
  connection.accepted_ = true;
  w.WriteUInt8(static_cast<uint8_t>(MessageType::Accept));
  w.WriteUInt32(connection.id_);
  w.WriteInt32(frame_);
  w.WriteUInt8(static_cast<uint8_t>(settings_.FrameRate));
  // The order in the queue matters: Accept first, then the scene, then the entities.
  connection.reliableOut_.push_back(Connection::ReliableOp{false, kNoEntity, w.Bytes()});
  if (hasScene_) {
    BitWriter scene;
    scene.WriteUInt8(static_cast<uint8_t>(MessageType::LoadScene));
    scene.WriteInt32(sceneIndex_);
    connection.reliableOut_.push_back(Connection::ReliableOp{false, kNoEntity, scene.Bytes()});
  }
  for (auto* entity : Entities()) {
    LinkEntity(*entity, connection);
  }
  // Runs after the loop above, so an entity instantiated by a listener is linked once, by
  // Instantiate, which already finds this connection accepted.
  ForEachListener([&](GlobalListener& l) { l.Connected(connection); });
}

// Takes the acks and then the commands of a packet, one section per entity, until a false bit ends
// the list.
void Server::OnCommandPacket(Connection& connection, BitReader& reader) {
  const uint32_t sequence = reader.ReadUInt32();
  // Drops duplicates and packets overtaken by a newer one. Their commands are not lost for good,
  // since the client sends unconfirmed ones again.
  if (connection.receivedAny_ && sequence <= connection.lastReceived_) {
    return;
  }
  connection.ReceivedSequence(sequence);
  const uint32_t ack = reader.ReadUInt32();
  const uint32_t bits = reader.ReadUInt32();
  ProcessAcks(connection, ack, bits);
  while (reader.ReadBool()) {
    const uint16_t entityId = reader.ReadUInt16();
    const uint32_t resultSeen = reader.ReadUInt32();
    const uint16_t typeId = reader.ReadUInt16();
    const auto& commandMeta =
        static_cast<const CommandDescriptor&>(TypeRegistry::Received(typeId, TypeKind::Command));
    Entity* entity = FindEntity(entityId);
    // A section for an unknown entity, or one that this connection does not control, must still be
    // read to its end; otherwise the next section would be read from the wrong bit.
    const bool accepted = entity != nullptr && entity->Controller() == &connection;
    if (accepted) {
      entity->resultAcked_ = std::max(entity->resultAcked_, resultSeen);
    }
    const uint8_t count = reader.ReadUInt8();
    // Commands already received or not taken are read into the same scratch command.
    std::unique_ptr<Command> command;
    for (uint8_t i = 0; i < count; ++i) {
      const uint32_t commandSequence = reader.ReadUInt32();
      const int32_t commandFrame = reader.ReadInt32();
      if (!command) {
        command = CreateCommand(commandMeta.Key());
      }
      StateSerializer::ReadRange(reader, command->Storage(), 0, commandMeta.InputCount());
      // A controller far ahead of the server loses its newest commands, not the server's memory.
      if (!accepted || commandSequence <= entity->lastReceived_ ||
          static_cast<int>(entity->commands_.size()) >= settings_.MaxPendingCommands) {
        continue;
      }
      command->SetQueued(commandSequence, commandFrame);
      entity->lastReceived_ = commandSequence;
      // Received while frame_ + 1 begins; it may run delay frames after that.
      entity->commands_.push_back(Entity::QueuedCommand{std::move(command), frame_ + 1});
    }
    if (command) {
      entity != nullptr ? entity->ReturnCommand(std::move(command)) : command.reset();
    }
  }
}

// Settles the sent records that the client can have reported on. ack is the newest sequence it
// received, and bit n of bits stands for ack - 1 - n: with ack 10 and bits 101 in binary, packets
// 10, 9 and 7 arrived and 8 is lost. Anything more than 32 behind ack counts as lost.
void Server::ProcessAcks(Connection& connection, uint32_t ack, uint32_t bits) {
  for (auto& record : connection.records_) {
    // Records newer than ack are still under way and stay valid for a later packet.
    if (!record.Valid || record.Sequence > ack || ack == 0) {
      continue;
    }
    const uint32_t back = ack - record.Sequence;
    const bool acked = back == 0 || (back <= 32 && (bits & (1U << (back - 1))) != 0);
    if (!acked) {
      connection.Resend(record);
    }
    // Makes sure that a record is settled once; a later ack that covers it again must not resend
    // its sections.
    record.Valid = false;
    record.Sections.clear();
  }
}

void Server::ExecuteCommands() {
  for (auto* entity : Entities()) {
    Connection* controller = entity->Controller();
    if (controller == nullptr) {
      continue;
    }
    const int delay = controller->dejitterDelay_;
    // One command a frame; a backlog beyond the de-jitter window drains two at a time.
    const int runs = static_cast<int>(entity->commands_.size()) > delay + 2 ? 2 : 1;
    for (int r = 0; r < runs && !entity->commands_.empty(); ++r) {
      auto& front = entity->commands_.front();
      // A command stamped with frame 100 and a delay of 1 runs in frame 101; with a delay of 0 it
      // runs in the frame that received it. The queue is in arrival order, so nothing behind a
      // waiting command can be due.
      if (front.ArrivalFrame + delay > frame_) {
        break;
      }
      std::unique_ptr<Command> command = std::move(front.Cmd);
      entity->commands_.pop_front();
      command->SetFirstExecution(true);
      for (auto* b : entity->Object().Behaviours()) {
        b->ExecuteCommand(*command, false);
      }
      command->SetFirstExecution(false);
      // Only the latest executed command is kept for SendState. When two run in one frame, the
      // client gets the result of the second.
      entity->ReturnCommand(std::move(entity->executed_));
      entity->executed_ = std::move(command);
      // A behaviour may give up control while it executes the command; a second one must not run
      // then.
      if (entity->Controller() == nullptr) {
        break;
      }
    }
  }
}

// Sends the frame's events to the clients they are meant for and raises them locally where the
// server is among the targets. Runs before SendFrame, so state changed by local handlers still
// leaves in this frame.
void Server::DeliverEvents() {
  for (auto& o : outgoing_) {
    if (!o.Sent) {
      continue;
    }
    Event& event = *o.Made;
    BitWriter body;
    body.WriteUInt16(event.Meta().TypeId());
    if (event.EventMeta().IsGlobal()) {
      const bool reliable = event.GetDelivery() == Delivery::ReliableOrdered;
      BitWriter w;
      if (reliable) {
        w.WriteUInt8(static_cast<uint8_t>(MessageType::GlobalEvent));
        w.Append(body);
      } else {
        w.WriteUInt8(static_cast<uint8_t>(MessageType::EventPacket));
        w.Append(body);
        // Unreliable global events share their message type with entity events; kNoEntity in the
        // place of the entity id tells them apart.
        w.WriteUInt16(kNoEntity);
      }
      StateSerializer::WriteEvent(w, event);
      std::vector<Connection*> targets;
      if (event.TargetConnection() != nullptr) {
        targets.push_back(event.TargetConnection());
      } else if (event.GlobalTarget() != GlobalTargets::OnlyServer) {
        targets = Connections();
      }
      for (auto* c : targets) {
        // A target named by the event may have left during the frame, so it is checked here even
        // though Connections() has already filtered its own list.
        if (!c->accepted_ || c->closing_) {
          continue;
        }
        if (reliable) {
          c->reliableOut_.push_back(Connection::ReliableOp{false, kNoEntity, w.Bytes()});
        } else {
          transport_.Send(c->peer_, Channel::Events, w.Bytes());
        }
      }
      // An event for one connection or for AllClients is not raised on the server.
      if (event.TargetConnection() == nullptr && event.GlobalTarget() != GlobalTargets::AllClients) {
        DispatchGlobal(event);
      }
      continue;
    }
    Entity* entity = event.TargetEntity();
    // The entity may have been destroyed, or its id given to another, since the event was made.
    if (entity == nullptr || FindEntity(entity->NetworkId()) != entity) {
      continue;
    }
    BitWriter w;
    w.WriteUInt8(static_cast<uint8_t>(MessageType::EventPacket));
    w.Append(body);
    w.WriteUInt16(entity->NetworkId());
    StateSerializer::WriteEvent(w, event);
    const EntityTargets targets = event.EntityTarget();
    for (auto* c : Connections()) {
      const bool isController = entity->Controller() == c;
      if ((targets == EntityTargets::OnlyController && !isController) ||
          (targets == EntityTargets::EveryoneExceptController && isController)) {
        continue;
      }
      // Connections without a link to the entity are skipped. Entity events go out on the Events
      // channel only.
      if (auto* link = c->FindLink(entity->NetworkId()); link != nullptr) {
        transport_.Send(c->peer_, Channel::Events, w.Bytes());
      }
    }
    if (targets == EntityTargets::Everyone || targets == EntityTargets::EveryoneExceptController) {
      DispatchToEntity(event, *entity);
    }
  }
}

// Takes the changes of all entities once, before any connection is served, so every link is
// measured against the same set; what changes later counts for the next frame.
void Server::SendFrame() {
  // Each entity's changes of the frame, kept for the links; its sections are made anew.
  for (auto& entity : entities_) {
    auto& storage = entity->GetState().Storage();
    entity->frameChanged_ = storage.Changed();
    storage.ClearChanged();
    // Only the count is reset. The section objects stay, so their byte buffers are used again.
    entity->proxySectionCount_ = 0;
  }
  for (auto& c : connections_) {
    if (!c->accepted_ || c->closing_) {
      continue;
    }
    // Reliable messages go first because they mark new links as Created, and SendState skips links
    // that are not.
    SendReliable(*c);
    SendState(*c);
  }
}

// Builds the full introduction of an entity for one client. The spawn pose is sent, not the
// current one, and the snapshot holds the properties which that client may see and which differ
// from their defaults.
std::vector<uint8_t> Server::CreateMessage(Entity& entity, Connection& connection) {
  const bool controlled = entity.Controller() == &connection;
  const auto& meta = entity.GetState().StateMeta();
  const Vector3& position = entity.spawnPosition_;
  const Quaternion& rotation = entity.spawnRotation_;
  BitWriter w;
  w.WriteUInt8(static_cast<uint8_t>(MessageType::CreateEntity));
  w.WriteUInt16(entity.NetworkId());
  w.WriteInt32(entity.TemplateId());
  w.WriteUInt16(meta.TypeId());
  w.WriteFloat(position.x);
  w.WriteFloat(position.y);
  w.WriteFloat(position.z);
  w.WriteFloat(rotation.x);
  w.WriteFloat(rotation.y);
  w.WriteFloat(rotation.z);
  w.WriteFloat(rotation.w);
  w.WriteBool(controlled);
  PropertyMask snapshot;
  const PropertyMask& filter = controlled ? meta.ControllerMask() : meta.ProxyMask();
  for (int n = 0; n < meta.PropertyCount(); ++n) {
    if (filter.test(static_cast<size_t>(n)) && !entity.GetState().Storage().IsDefault(n)) {
      snapshot.set(static_cast<size_t>(n));
    }
  }
  // The count takes 16 bits here instead of the budget's width, since a snapshot is not held to
  // the budget and may carry every property.
  StateSerializer::WriteProperties(w, entity.GetState(), snapshot, 16);
  return w.Bytes();
}

void Server::SendReliable(Connection& connection) {
  auto ops = std::move(connection.reliableOut_);
  connection.reliableOut_.clear();
  for (auto& op : ops) {
    if (op.CreateOf) {
      Entity* entity = FindEntity(op.EntityId);
      auto* link = connection.FindLink(op.EntityId);
      // The entity or its link may have gone since the creation was queued; there is nothing left
      // to announce.
      if (entity == nullptr || link == nullptr) {
        continue;
      }
      op.Bytes = CreateMessage(*entity, connection);
      link->Created = true;
      link->CreatedFrame = frame_;
      // The snapshot just built holds the current values, so the link owes nothing. CreatedFrame
      // keeps SendState from adding this frame's changes a second time.
      link->Dirty.reset();
      link->Priority = 0;
    }
    transport_.Send(connection.peer_, Channel::Reliable, op.Bytes);
  }
}

namespace {

// A section's bool, entity id and body length.
constexpr size_t kSectionHeaderBits = 1 + 16 + 16;
// No section is shorter: the header, the controller flag and a count of at least one bit.
constexpr size_t kShortestSectionBits = kSectionHeaderBits + 1 + 1;
// The body length travels in 16 bits, so a longer body could not be described by its header.
constexpr size_t kMaxSectionBodyBits = 0xFFFF;

}  // namespace

// Finds or prepares the section for clients that do not control the entity. Those that owe the
// same properties get identical bits, so the choice and the encoding are done once per distinct
// mask and frame. The bytes are left unwritten until a packet has room for them.
Entity::ProxySection& Server::ProxySectionFor(Entity& entity, const PropertyMask& owed) {
  for (size_t i = 0; i < entity.proxySectionCount_; ++i) {
    if (entity.proxySections_[i].Owed == owed) {
      return entity.proxySections_[i];
    }
  }
  // Entries past proxySectionCount_ are left from earlier frames and are refilled before a new one
  // is added.
  if (entity.proxySectionCount_ == entity.proxySections_.size()) {
    entity.proxySections_.emplace_back();
  }
  auto& section = entity.proxySections_[entity.proxySectionCount_++];
  const auto chosen = StateSerializer::ChooseBudgeted(entity.GetState(), owed);
  section.Owed = owed;
  section.Chosen = chosen.Properties;
  // The header's 33 bits, the controller flag and the chosen properties: 40 chosen bits make a
  // section of 74.
  section.Bits = kSectionHeaderBits + 1 + chosen.Bits;
  section.Written = false;
  return section;
}

// The leading true says that another section follows. bodyBits leaves out the header itself and
// must not exceed kMaxSectionBodyBits, or the cast would cut it.
void Server::WriteSectionHeader(BitWriter& w, const Entity& entity, size_t bodyBits) {
  w.WriteBool(true);
  w.WriteUInt16(entity.NetworkId());
  w.WriteUInt16(static_cast<uint16_t>(bodyBits));
}

// Fills one state packet for the connection, longest-waiting entities first. What does not fit
// stays in Dirty and gains priority, so a busy link delays changes instead of losing them.
void Server::SendState(Connection& connection) {
  // Candidates in link order; every link owes this frame's changes unless its creation
  // message carried them.
  candidates_.clear();
  int lowest = 0;
  int highest = 0;
  for (uint32_t i = 0; i < connection.links_.size(); ++i) {
    auto& link = connection.links_[i];
    if (!link.Created) {
      continue;
    }
    Entity& entity = *link.Ent;
    if (link.CreatedFrame != frame_) {
      link.Dirty |= entity.frameChanged_;
    }
    const bool controlled = entity.controller_ == &connection;
    // Applied anew each frame because control can change hands: bits that the client may no longer
    // see are dropped before they are sent.
    link.Dirty &= controlled ? *entity.controllerMask_ : *entity.proxyMask_;
    // A controlled entity is a candidate even without changes, since its section also confirms
    // received commands and carries the latest result.
    if (link.Dirty.any() || controlled) {
      ++link.Priority;
      if (candidates_.empty() || link.Priority < lowest) {
        lowest = link.Priority;
      }
      highest = std::max(highest, link.Priority);
      candidates_.push_back(Candidate{i, link.Priority});
    }
  }
  SortByPriority(lowest, highest);

  const uint32_t sequence = connection.nextSend_++;
  const size_t limitBits = static_cast<size_t>(settings_.MaxPacketBytes) * 8;
  BitWriter& packet = packet_;
  packet.Clear();
  packet.Reserve(static_cast<size_t>(settings_.MaxPacketBytes) + 1);
  packet.WriteUInt8(static_cast<uint8_t>(MessageType::StatePacket));
  packet.WriteUInt32(sequence);
  packet.WriteInt32(frame_);
  // Records form a ring indexed by sequence, so a slot is taken again after kRecordCount packets.
  auto& record = connection.records_[sequence % Connection::kRecordCount];
  if (record.Valid) {
    // Never acknowledged in time: treat as lost.
    connection.Resend(record);
  }
  record.Sequence = sequence;
  record.Valid = true;
  record.Sections.clear();
  bool wroteAny = false;
  for (const auto& candidate : sorted_) {
    // The extra bit is the closing false. With 1200 bytes the limit is 9600 bits, and a section
    // needs at least 35, so the loop ends once 9565 bits are used.
    if (wroteAny && packet.BitCount() + kShortestSectionBits + 1 > limitBits) {
      break;  // nothing fits any more
    }
    auto& link = connection.links_[candidate.Link];
    Entity& entity = *link.Ent;
    PropertyMask sent;
    if (entity.controller_ == &connection) {
      const auto chosen = StateSerializer::ChooseBudgeted(entity.GetState(), link.Dirty);
      // The result is repeated in every section for the controller until the client reports having
      // seen it.
      const Command* result = entity.executed_ && entity.executed_->Sequence() > entity.resultAcked_
                                  ? entity.executed_.get()
                                  : nullptr;
      // The size is worked out before writing, because a section goes into the packet whole or not
      // at all. It must match the writes below: controller flag, last received sequence, result
      // flag and properties, then the result's type id, sequence and values.
      size_t bodyBits = 1 + 32 + 1 + chosen.Bits;
      if (result != nullptr) {
        const auto& cm = result->CommandMeta();
        bodyBits += 16 + 32;
        for (int n = cm.InputCount(); n < cm.InputCount() + cm.ResultCount(); ++n) {
          bodyBits += static_cast<size_t>(PropertyCodec::Bits(cm.Property(n), result->Storage().Value(n)));
        }
      }
      if (bodyBits > kMaxSectionBodyBits) {
        ReplicationLog::Error("The section of " + entity.ToString() + " does not fit its length field");
        continue;
      }
      // Skips instead of stopping, as a smaller section further on may still fit: at 9500 bits a
      // body of 80 is too long, one of 60 is not. The first section passes whatever its size.
      if (wroteAny && packet.BitCount() + kSectionHeaderBits + bodyBits + 1 > limitBits) {
        continue;
      }
      WriteSectionHeader(packet, entity, bodyBits);
      packet.WriteBool(true);
      packet.WriteUInt32(entity.lastReceived_);
      packet.WriteBool(result != nullptr);
      if (result != nullptr) {
        const auto& cm = result->CommandMeta();
        packet.WriteUInt16(cm.TypeId());
        packet.WriteUInt32(result->Sequence());
        StateSerializer::WriteRange(packet, result->Storage(), cm.InputCount(), cm.ResultCount());
      }
      StateSerializer::WriteProperties(packet, entity.GetState(), chosen.Properties,
                                       entity.GetState().StateMeta().Budget().CountWidth);
      sent = chosen.Properties;
    } else {
      auto& section = ProxySectionFor(entity, link.Dirty);
      if (section.Bits - kSectionHeaderBits > kMaxSectionBodyBits) {
        ReplicationLog::Error("The section of " + entity.ToString() + " does not fit its length field");
        continue;
      }
      if (wroteAny && packet.BitCount() + section.Bits + 1 > limitBits) {
        continue;
      }
      // The first packet with room encodes the section; later connections that owe the same append
      // the finished bytes.
      if (!section.Written) {
        section.Bytes.Clear();
        section.Bytes.Reserve((section.Bits + 7) / 8);
        WriteSectionHeader(section.Bytes, entity, section.Bits - kSectionHeaderBits);
        section.Bytes.WriteBool(false);
        StateSerializer::WriteProperties(section.Bytes, entity.GetState(), section.Chosen,
                                         entity.GetState().StateMeta().Budget().CountWidth);
        section.Written = true;
      }
      packet.Append(section.Bytes);
      sent = section.Chosen;
    }
    wroteAny = true;
    // A section without properties needs no record: confirmations and results are sent again
    // anyway.
    if (sent.any()) {
      record.Sections.push_back(Connection::SentSection{entity.NetworkId(), sent});
    }
    // Cleared as if delivered; the record is what brings the properties back if the packet is
    // lost. Properties left out by the budget remain set, and the link keeps its priority.
    link.Dirty &= ~sent;
    if (link.Dirty.none()) {
      link.Priority = 0;
    }
  }
  // Ends the list of sections. The packet goes out even when it has none, so the client still gets
  // the frame number and a new sequence.
  packet.WriteBool(false);
  transport_.Send(connection.peer_, Channel::State, packet.Bytes());
}

void Server::SortByPriority(int lowest, int highest) {
  // Highest priority first, equal priorities in link order: a counting sort, since
  // priorities are frames waited and span a small range.
  sorted_.resize(candidates_.size());
  const size_t span = static_cast<size_t>(highest - lowest) + 1;
  if (candidates_.empty()) {
    return;
  }
  // A link that has waited very long would make the table large for few entries: 10 candidates are
  // counted up to a span of 104 and sorted by comparison beyond that.
  if (span > candidates_.size() * 4 + 64) {
    std::copy(candidates_.begin(), candidates_.end(), sorted_.begin());
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Candidate& a, const Candidate& b) { return a.Priority > b.Priority; });
    return;
  }
  // Shifted by one so that the running sums become start positions. For priorities 3, 1, 3 the
  // counts are 0, 2, 0, 1 and the sums 0, 2, 2, 3: priority 3 starts at place 0 and priority 1 at
  // place 2.
  counts_.assign(span + 1, 0);
  for (const auto& c : candidates_) {
    ++counts_[static_cast<size_t>(highest - c.Priority) + 1];
  }
  for (size_t i = 1; i <= span; ++i) {
    counts_[i] += counts_[i - 1];
  }
  for (const auto& c : candidates_) {
    // The increment moves the start on to the next free place, which keeps equal priorities in
    // link order.
    sorted_[counts_[static_cast<size_t>(highest - c.Priority)]++] = c;
  }
}

}  // namespace replication
