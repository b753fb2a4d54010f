/*
 * Runs the client end of a session: Step drains the transport, times out a pending connect,
 * simulates controlled entities and sends their commands. Reliable messages drive the session from
 * acceptance through scene loads to entity creation, while state packets bring property changes
 * and command results. Commands are predicted locally, kept in pending_ and replayed after a
 * server result. Start must come before Connect. During a scene load reliable messages wait in
 * held_, and packets on the other channels are dropped.
 */
#include "replication/client.h"

#include <algorithm>

#include "engine/exception.h"
#include "replication/message_type.h"
#include "replication/replication_log.h"
#include "replication/state_serializer.h"
#include "replication/type_registry.h"

namespace replication {

namespace {
// Applies to each entity's section, not to the packet as a whole; the count must also fit the
// single byte SendCommands writes.
constexpr int kMaxCommandsPerPacket = 16;
}

Client::Client(RuntimeSettings settings) : Runtime(settings) {}

// Shutdown uses connection_ and the other members, so it has to run here, before they are
// destroyed.
Client::~Client() { Shutdown(); }

void Client::Start() {
  CurrentScope scope(*this);
  if (running_) {
    throw engine::InvalidOperationException("The client is already running");
  }
  StartListeners();
  ForEachListener([](GlobalListener& l) { l.StartBegin(); });
  transport_.StartClient();
  running_ = true;
  frame_ = 0;
  ForEachListener([](GlobalListener& l) { l.StartDone(); });
}

// Only begins the attempt; the outcome normally arrives through Step, as an Accept, a Refuse, a
// disconnect or the passed deadline.
void Client::Connect(const Endpoint& endpoint, std::unique_ptr<ProtocolToken> token) {
  CurrentScope scope(*this);
  if (!running_) {
    throw engine::InvalidOperationException("The client is not running");
  }
  if (connection_) {
    throw engine::InvalidOperationException("The client is already connected or connecting");
  }
  endpoint_ = endpoint;
  token_ = std::move(token);
  PeerHandle peer = transport_.Connect(endpoint, settings_.ConnectTimeoutMs);
  connection_ = std::make_unique<Connection>(0, peer, endpoint);
  connecting_ = true;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings_.ConnectTimeoutMs);
  // Without a peer no transport event could ever match, so the attempt fails at once and listeners
  // hear ConnectFailed before Connect returns.
  if (peer == nullptr) {
    Fail();
  }
}

void Client::Disconnect() {
  CurrentScope scope(*this);
  if (!connection_) {
    return;
  }
  transport_.Disconnect(connection_->peer_, false);
  transport_.Flush();
  // Disconnected is reported only for sessions the server accepted; an attempt given up earlier
  // ends without a listener call.
  if (connection_->accepted_) {
    EndSession();
  } else {
    connection_.reset();
    connecting_ = false;
  }
}

void Client::Shutdown() {
  CurrentScope scope(*this);
  if (!running_) {
    return;
  }
  Disconnect();
  ShutdownRuntime();
}

void Client::Step() {
  if (!running_) {
    return;
  }
  CurrentScope scope(*this);
  // Receiving comes before the deadline check, so an Accept already waiting in the transport still
  // wins when the deadline has just passed.
  Receive();
  if (connecting_ && std::chrono::steady_clock::now() > deadline_) {
    Fail();
  }
  // A server frame adopted in Receive moves on by one before commands are stamped: after adopting
  // 100, this step's commands carry 101.
  ++frame_;
  if (IsConnected()) {
    Simulate();
    SendCommands();
  }
  transport_.Flush();
  EndFrame();
}

void Client::Fail() {
  // Copied out first, because resetting connection_ destroys the object that holds the handle.
  PeerHandle peer = connection_ ? connection_->peer_ : nullptr;
  connection_.reset();
  connecting_ = false;
  if (peer != nullptr) {
    transport_.Disconnect(peer, true);
  }
  ForEachListener([&](GlobalListener& l) { l.ConnectFailed(endpoint_, token_.get()); });
}

void Client::EndSession() {
  // Listeners hear of the loss while the session's entities are still in place: what the
  // player was doing decides what the loss shows, and detaching changes that.
  auto connection = std::move(connection_);
  // connection_ is already empty here, so IsConnected returns false inside the callback, while the
  // local pointer keeps the Connection alive for the listeners.
  ForEachListener([&](GlobalListener& l) { l.Disconnected(*connection); });
  RemoveAllEntities();
  held_.clear();
  loading_ = false;
}

void Client::Receive() {
  TransportEvent event;
  while (transport_.Poll(event)) {
    // An earlier event in this same loop may have ended the connection, so events that belong to
    // no current peer are passed over.
    if (!connection_ || event.Peer != connection_->peer_) {
      continue;
    }
    switch (event.Type) {
      case TransportEvent::Kind::Connected:
        OnConnected();
        break;
      case TransportEvent::Kind::Disconnected:
        OnDisconnected();
        break;
      case TransportEvent::Kind::Received:
        // The code below takes byte 0 as the message type and reads from byte 1, so an empty
        // packet must stop here.
        if (event.Data.empty()) {
          break;
        }
        try {
          if (event.OnChannel == Channel::Reliable) {
            // This branch does not ask for acceptance, because Accept and Refuse themselves arrive
            // on the reliable channel.
            OnReliable(event.Data);
          } else if (connection_->accepted_ && !loading_) {
            BitReader reader(std::span<const uint8_t>(event.Data).subspan(1));
            if (event.OnChannel == Channel::State &&
                event.Data[0] == static_cast<uint8_t>(MessageType::StatePacket)) {
              OnStatePacket(reader);
            } else if (event.OnChannel == Channel::Events &&
                       event.Data[0] == static_cast<uint8_t>(MessageType::EventPacket)) {
              OnEventPacket(reader, false);
            }
          }
        } catch (const engine::Exception& e) {
          ReplicationLog::Warn("Dropped a malformed packet from the server: " + e.Message());
        }
        break;
      case TransportEvent::Kind::None:
        break;
    }
  }
}

// Sends the connect request once the transport link is up. The session itself starts only when
// HandleReliable reads the server's Accept.
void Client::OnConnected() {
  BitWriter w;
  w.WriteUInt8(static_cast<uint8_t>(MessageType::Connect));
  w.WriteUInt32(kProtocolMagic);
  w.WriteUInt8(kProtocolVersion);
  // Clamped to fit one byte: a setting of 300 goes out as 255, where a plain cast would give 44.
  w.WriteUInt8(static_cast<uint8_t>(std::clamp(settings_.CommandDejitterDelay, 0, 255)));
  // The token is written to its own buffer because its byte count has to precede it in the
  // message. Without a usable token both fields are still sent, empty, so the layout stays the
  // same.
  BitWriter tokenBytes;
  std::string tokenClass;
  if (token_) {
    tokenClass = tokens_.NameOf(*token_);
    if (tokenClass.empty()) {
      ReplicationLog::Error("The connect token's class is not registered; connecting without it");
    } else {
      token_->Write(tokenBytes);
    }
  }
  w.WriteString(tokenClass);
  w.WriteByteArray(tokenBytes.Bytes());
  transport_.Send(connection_->peer_, Channel::Reliable, w.Bytes());
}

void Client::OnDisconnected() {
  // The same transport event means a lost session after acceptance and a failed connect before it.
  if (connection_->accepted_) {
    EndSession();
  } else if (connecting_) {
    Fail();
  } else {
    connection_.reset();
  }
}

void Client::OnReliable(std::span<const uint8_t> data) {
  if (loading_) {
    // Copied because Receive reuses the event that owns the data. The type byte stays in front,
    // where SceneLoadDone looks for it.
    held_.emplace_back(data.begin(), data.end());
    return;
  }
  BitReader reader(data.subspan(1));
  HandleReliable(reader, data[0]);
}

void Client::HandleReliable(BitReader& reader, uint8_t type) {
  switch (static_cast<MessageType>(type)) {
    case MessageType::Accept: {
      if (!connecting_) {
        return;
      }
      connection_->id_ = reader.ReadUInt32();
      // Takes over the server's frame count, replacing the one counted locally since Start.
      frame_ = reader.ReadInt32();
      reader.ReadUInt8();
      connection_->accepted_ = true;
      connecting_ = false;
      ForEachListener([&](GlobalListener& l) { l.Connected(*connection_); });
      return;
    }
    case MessageType::Refuse: {
      if (!connecting_) {
        return;
      }
      const std::string reason = reader.ReadString();
      PeerHandle peer = connection_->peer_;
      connection_.reset();
      connecting_ = false;
      transport_.Disconnect(peer, true);
      ForEachListener([&](GlobalListener& l) { l.ConnectRefused(endpoint_, token_.get(), reason); });
      return;
    }
    default:
      break;
  }
  // The remaining messages act on the session's entities and scenes, so they are ignored until
  // Accept has been handled.
  if (!connection_->accepted_) {
    return;
  }
  switch (static_cast<MessageType>(type)) {
    case MessageType::LoadScene:
      OnLoadScene(reader.ReadInt32());
      break;
    case MessageType::CreateEntity:
      OnCreate(reader);
      break;
    case MessageType::DestroyEntity:
      // An id with no entity is ignored, here and in the two control cases, which also act only
      // when control would change.
      if (Entity* entity = FindEntity(reader.ReadUInt16()); entity != nullptr) {
        RemoveEntity(*entity);
      }
      break;
    case MessageType::ControlGained:
      if (Entity* entity = FindEntity(reader.ReadUInt16()); entity != nullptr && !entity->HasControl()) {
        GainControl(*entity);
      }
      break;
    case MessageType::ControlLost:
      if (Entity* entity = FindEntity(reader.ReadUInt16()); entity != nullptr && entity->HasControl()) {
        LoseControl(*entity);
      }
      break;
    case MessageType::GlobalEvent:
      OnEventPacket(reader, true);
      break;
    default:
      break;
  }
}

// A missing scene table or an unknown index is logged and the message ignored; loading_ stays as
// it was and the session goes on.
void Client::OnLoadScene(int32_t index) {
  if (!scenes_.NameOf) {
    ReplicationLog::Error("The server loads scene " + std::to_string(index) + " but no scene table is set");
    return;
  }
  std::string name;
  try {
    name = scenes_.NameOf(index);
  } catch (const engine::Exception&) {
    ReplicationLog::Error("The server loads scene " + std::to_string(index) +
                          ", which is not in the scene table");
    return;
  }
  ForEachListener([&](GlobalListener& l) { l.SceneLoadLocalBegin(name); });
  loadingScene_ = name;
  if (loader_) {
    // Set before the loader runs, because a loader may call SceneLoadDone before it returns.
    // Setting it afterwards would leave the client loading with nothing left to end it.
    loading_ = true;
    loader_(name);
  } else {
    SceneLoadDone();
  }
}

void Client::SceneLoadDone() {
  loading_ = false;
  // A copy, because a listener or a held message may begin another load and overwrite
  // loadingScene_.
  const std::string name = loadingScene_;
  ForEachListener([&](GlobalListener& l) { l.SceneLoadLocalDone(name); });
  // What arrived during the load, in order, until another load begins.
  auto held = std::move(held_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before new messages
  // can be held in it.
  held_.clear();
  for (size_t i = 0; i < held.size(); ++i) {
    // A held LoadScene can start the next load. If message 2 of 0 to 4 does and its loader
    // finishes later, messages 3 and 4 return to held_ in order and wait for the next call.
    if (loading_ || !connection_) {
      held_.insert(held_.end(), std::make_move_iterator(held.begin() + static_cast<std::ptrdiff_t>(i)),
                   std::make_move_iterator(held.end()));
      return;
    }
    try {
      BitReader reader(std::span<const uint8_t>(held[i]).subspan(1));
      HandleReliable(reader, held[i][0]);
    } catch (const engine::Exception& e) {
      ReplicationLog::Warn("Dropped a malformed packet from the server: " + e.Message());
    }
  }
}

void Client::OnCreate(BitReader& reader) {
  const uint16_t id = reader.ReadUInt16();
  const int32_t templateId = reader.ReadInt32();
  const uint16_t typeId = reader.ReadUInt16();
  Vector3 position;
  position.x = reader.ReadFloat();
  position.y = reader.ReadFloat();
  position.z = reader.ReadFloat();
  Quaternion rotation;
  rotation.x = reader.ReadFloat();
  rotation.y = reader.ReadFloat();
  rotation.z = reader.ReadFloat();
  rotation.w = reader.ReadFloat();
  const bool controlled = reader.ReadBool();
  auto& meta = static_cast<StateDescriptor&>(TypeRegistry::Received(typeId, TypeKind::State));
  // Throwing drops the whole message; the caller logs it and the existing entity stays untouched.
  if (FindEntity(id) != nullptr) {
    throw engine::FormatException("Entity " + std::to_string(id) + " exists already");
  }
  Entity& entity = AddEntity(id, templateId, meta, position, rotation, false, controlled);
  // Attached before its initial values are read; the callbacks for those values run only after all
  // of them are in.
  AttachEntity(entity);
  PropertyMask changed;
  StateSerializer::ReadProperties(reader, entity.GetState(), 16, changed);
  entity.GetState().RaiseCallbacks(changed);
  // Attaching or a property callback may have removed the entity, so control is given only if the
  // id still leads to it.
  if (controlled && FindEntity(id) == &entity) {
    GainControl(entity);
  }
}

// Keeps the acknowledgement that SendCommands reports: ackSequence_ is the newest applied packet,
// and bit k of ackBits_ stands for packet ackSequence_ - 1 - k. Going from 10 to 13 shifts the
// bits by 3 and sets bit 2, which stands for 10; 11 and 12 stay clear. An ackSequence_ of zero
// means nothing has been applied yet.
void Client::RecordApplied(uint32_t sequence) {
  auto& c = *connection_;
  if (c.ackSequence_ == 0) {
    c.ackSequence_ = sequence;
    c.ackBits_ = 0;
  } else if (sequence > c.ackSequence_) {
    const uint32_t shift = sequence - c.ackSequence_;
    // Shifting a 32-bit value by 32 or more is undefined, so the old bits are dropped explicitly.
    // At a shift of exactly 32 the former newest packet still fits, in bit 31.
    uint32_t bits = shift >= 32 ? 0 : c.ackBits_ << shift;
    if (shift <= 32) {
      bits |= 1U << (shift - 1);
    }
    c.ackBits_ = bits;
    c.ackSequence_ = sequence;
  } else if (sequence < c.ackSequence_ && c.ackSequence_ - sequence <= 32) {
    c.ackBits_ |= 1U << (c.ackSequence_ - sequence - 1);
  }
}

void Client::OnStatePacket(BitReader& reader) {
  auto& c = *connection_;
  const uint32_t sequence = reader.ReadUInt32();
  // A duplicate or late packet is dropped whole, since its older values would overwrite newer
  // ones.
  if (c.receivedAny_ && sequence <= c.lastReceived_) {
    return;
  }
  c.ReceivedSequence(sequence);
  const int32_t serverFrame = reader.ReadInt32();
  // The local frame jumps forward whenever the server is ahead, but goes back only after a large
  // lead. With a FrameRate of 60, a lead of 120 frames is kept and one of 121 is reset.
  if (serverFrame > frame_ || frame_ - serverFrame > settings_.FrameRate * 2) {
    frame_ = serverFrame;
  }
  bool complete = true;
  // Callbacks and replays wait in these lists until the whole packet is read, so game code never
  // runs between two sections.
  std::vector<std::pair<Entity*, PropertyMask>> applied;
  std::vector<std::pair<Entity*, uint32_t>> corrections;
  // A set bit announces each entity section and a clear bit ends the list.
  while (reader.ReadBool()) {
    const uint16_t id = reader.ReadUInt16();
    const uint16_t bits = reader.ReadUInt16();
    Entity* entity = FindEntity(id);
    if (entity == nullptr) {
      // Not created here yet: leave the packet unacknowledged so the server sends again.
      reader.Skip(bits);
      complete = false;
      continue;
    }
    const size_t before = reader.RemainingBits();
    if (reader.ReadBool()) {
      // The value only moves forward; SendCommands stops resending commands up to it. A command
      // result is optional, so receipt can be reported without one.
      entity->serverReceived_ = std::max(entity->serverReceived_, reader.ReadUInt32());
      if (reader.ReadBool()) {
        const uint16_t typeId = reader.ReadUInt16();
        const uint32_t commandSequence = reader.ReadUInt32();
        const auto& cm =
            static_cast<const CommandDescriptor&>(TypeRegistry::Received(typeId, TypeKind::Command));
        Command* target = nullptr;
        for (auto& pending : entity->pending_) {
          if (pending->Sequence() == commandSequence && &pending->Meta() == &cm) {
            target = pending.get();
          }
        }
        // The result is read over the predicted one in the pending command itself, ready for the
        // correction below.
        if (target != nullptr && commandSequence > entity->lastResult_) {
          StateSerializer::ReadRange(reader, target->Storage(), cm.InputCount(), cm.ResultCount());
          corrections.emplace_back(entity, commandSequence);
        } else {
          // A result with no use here must still be read, because the entity's properties follow
          // it in the stream. A scratch command takes the values.
          auto scratch = CreateCommand(cm.Key());
          StateSerializer::ReadRange(reader, scratch->Storage(), cm.InputCount(), cm.ResultCount());
          entity->ReturnCommand(std::move(scratch));
        }
      }
    }
    PropertyMask changed;
    StateSerializer::ReadProperties(reader, entity->GetState(),
                                    entity->GetState().StateMeta().Budget().CountWidth, changed);
    // The length covers everything after the length field. A mismatch would put the next section
    // at the wrong bit, and throwing here also leaves the packet unacknowledged.
    if (before - reader.RemainingBits() != bits) {
      throw engine::FormatException("Section of entity " + std::to_string(id) + " has a wrong length");
    }
    if (changed.any()) {
      applied.emplace_back(entity, changed);
    }
  }
  if (complete) {
    RecordApplied(sequence);
  }
  for (auto& [entity, changed] : applied) {
    if (FindEntity(entity->NetworkId()) == entity) {
      entity->GetState().RaiseCallbacks(changed);
    }
  }
  for (auto& [entity, commandSequence] : corrections) {
    // Callbacks or earlier replays may have removed the entity or taken control away, and a newer
    // result may already have been applied.
    if (FindEntity(entity->NetworkId()) != entity || !entity->HasControl() ||
        commandSequence <= entity->lastResult_) {
      continue;
    }
    auto it = std::find_if(entity->pending_.begin(), entity->pending_.end(),
                           [&](const auto& p) { return p->Sequence() == commandSequence; });
    if (it == entity->pending_.end()) {
      continue;
    }
    entity->lastResult_ = commandSequence;
    // Moved out first, because the erase destroys this slot along with the older ones. With 5, 6,
    // 7 and 8 pending and a result for 6, commands 5 and 6 leave the queue, 6 runs as the
    // correction, and 7 and 8 replay on top of it.
    std::unique_ptr<Command> confirmed = std::move(*it);
    entity->pending_.erase(entity->pending_.begin(), it + 1);
    confirmed->SetHasServerResult(true);
    confirmed->SetFirstExecution(false);
    // Looked up once: every pending command replays through the same behaviours.
    const auto behaviours = entity->Object().Behaviours();
    for (auto* b : behaviours) {
      b->ExecuteCommand(*confirmed, true);
    }
    entity->ReturnCommand(std::move(confirmed));
    for (size_t i = 0; i < entity->pending_.size(); ++i) {
      Command& replay = *entity->pending_[i];
      replay.SetFirstExecution(false);
      for (auto* b : behaviours) {
        b->ExecuteCommand(replay, false);
      }
    }
  }
}

// With global set, the message came as a reliable GlobalEvent and carries no entity id. Otherwise
// an id follows the type, and kNoEntity there must go together with a global event type.
void Client::OnEventPacket(BitReader& reader, bool global) {
  const uint16_t typeId = reader.ReadUInt16();
  auto& em = static_cast<EventDescriptor&>(TypeRegistry::Received(typeId, TypeKind::Event));
  Entity* entity = nullptr;
  if (!global) {
    const uint16_t entityId = reader.ReadUInt16();
    if ((entityId == kNoEntity) != em.IsGlobal()) {
      throw engine::FormatException("Event " + em.TypeName() + " has the wrong addressing");
    }
    if (entityId != kNoEntity) {
      entity = FindEntity(entityId);
    }
  } else if (!em.IsGlobal()) {
    throw engine::FormatException("Event " + em.TypeName() + " is not global");
  }
  std::unique_ptr<Event> event = CreateInstanceOf<Event>(em);
  if (!event) {
    return;
  }
  try {
    StateSerializer::ReadEvent(reader, *event);
  } catch (...) {
    // The instance goes back to the pool even when reading fails; the rethrown error is logged by
    // the caller.
    ReturnToPool(std::move(event));
    throw;
  }
  event->SetRaisedBy(connection_.get());
  if (em.IsGlobal()) {
    DispatchGlobal(*event);
  } else if (entity != nullptr) {
    DispatchToEntity(*event, *entity);
  }
  // The event returns to the pool as soon as dispatch ends, so handlers must not hold on to it.
  ReturnToPool(std::move(event));
}

void Client::Simulate() {
  for (auto* entity : Entities()) {
    if (!entity->HasControl() || !entity->IsAttached()) {
      continue;
    }
    for (auto* b : entity->Object().Behaviours()) {
      b->SimulateController();
    }
    // The behaviours just ran and may have removed this entity, so it is looked up again before
    // its command is taken.
    if (!entity->queued_ || FindEntity(entity->NetworkId()) != entity) {
      continue;
    }
    std::unique_ptr<Command> command = std::move(entity->queued_);
    // Sequence numbers rise by one per entity; the comparisons with lastResult_ and
    // serverReceived_ depend on that order.
    command->SetQueued(entity->nextSequence_++, frame_);
    // The prediction runs on the input the server will read, not on finer values the wire
    // rounds away, so replays after a correction start from the same input.
    StateSerializer::RoundRange(command->Storage(), 0, command->CommandMeta().InputCount());
    command->SetFirstExecution(true);
    for (auto* b : entity->Object().Behaviours()) {
      b->ExecuteCommand(*command, false);
    }
    command->SetFirstExecution(false);
    // Running the command may have cost the client control of the entity; the command is then
    // returned instead of waiting for a result.
    if (!entity->HasControl()) {
      entity->ReturnCommand(std::move(command));
      continue;
    }
    entity->pending_.push_back(std::move(command));
    // Drops the oldest beyond the limit. A result that comes later for a dropped command finds no
    // target and is read into a scratch command.
    while (static_cast<int>(entity->pending_.size()) > settings_.MaxPendingCommands) {
      entity->ReturnCommand(std::move(entity->pending_.front()));
      entity->pending_.pop_front();
    }
  }
}

// Sends one packet per connected step even with no commands, because its header carries the
// acknowledgements. Commands are repeated until the server reports receiving them, so a later
// packet makes up for a lost one.
void Client::SendCommands() {
  auto& c = *connection_;
  BitWriter w;
  w.WriteUInt8(static_cast<uint8_t>(MessageType::CommandPacket));
  w.WriteUInt32(c.nextSend_++);
  w.WriteUInt32(c.ackSequence_);
  w.WriteUInt32(c.ackBits_);
  for (auto* entity : Entities()) {
    if (!entity->HasControl() || entity->pending_.empty()) {
      continue;
    }
    const auto& cm = entity->pending_.front()->CommandMeta();
    std::vector<Command*> unsent;
    for (auto& p : entity->pending_) {
      // The section names one type, so only commands of the first one's type can join it. With 20
      // waiting, the oldest 16 go now and the others follow as serverReceived_ advances.
      if (p->Sequence() > entity->serverReceived_ && &p->Meta() == &entity->pending_.front()->Meta() &&
          static_cast<int>(unsent.size()) < kMaxCommandsPerPacket) {
        unsent.push_back(p.get());
      }
    }
    // Written even when nothing is unsent, since the section also tells the server the last result
    // applied.
    w.WriteBool(true);
    w.WriteUInt16(entity->NetworkId());
    w.WriteUInt32(entity->lastResult_);
    w.WriteUInt16(cm.TypeId());
    w.WriteUInt8(static_cast<uint8_t>(unsent.size()));
    for (auto* command : unsent) {
      w.WriteUInt32(command->Sequence());
      w.WriteInt32(command->ServerFrame());
      StateSerializer::WriteRange(w, command->Storage(), 0, cm.InputCount());
    }
  }
  w.WriteBool(false);
  transport_.Send(c.peer_, Channel::State, w.Bytes());
}

}  // namespace replication
