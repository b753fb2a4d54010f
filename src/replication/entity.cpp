/*
 * Implements an entity's command queueing and the handover of control between connections. On the
 * controller, QueueInput holds a command in queued_; on the owner, AssignControl and RevokeControl
 * switch controller_, mark the connection's link dirty and append a reliable message to its
 * outgoing list. Commands that are refused or dropped by a revoke go back to their pool.
 */
#include "replication/entity.h"

#include "replication/connection.h"
#include "replication/message_type.h"
#include "replication/replication_log.h"
#include "replication/runtime.h"

namespace replication {

// The masks are read from state_, not the moved-from parameter, so state_ must stay declared
// before them and the state must not be null.
Entity::Entity(Runtime& runtime, uint16_t networkId, int32_t templateId, std::unique_ptr<State> state,
               std::unique_ptr<EntityObject> object, bool owner)
    : runtime_(&runtime),
      networkId_(networkId),
      templateId_(templateId),
      state_(std::move(state)),
      object_(std::move(object)),
      owner_(owner),
      controllerMask_(&state_->StateMeta().ControllerMask()),
      proxyMask_(&state_->StateMeta().ProxyMask()) {}

Entity::~Entity() {
  queued_.reset();
  pending_.clear();
  commands_.clear();
  executed_.reset();
  ReturnToPool(std::move(state_));
}

void Entity::ReturnCommand(std::unique_ptr<Command> command) { ReturnToPool(std::move(command)); }

// Takes ownership even when it refuses: a rejected command goes back to the pool, so the caller
// must not use it after a false result.
bool Entity::QueueInput(std::unique_ptr<Command> command) {
  if (!command) {
    return false;
  }
  if (!control_ || !attached_) {
    ReplicationLog::Error("Only the controller of " + ToString() + " can queue commands");
    ReturnCommand(std::move(command));
    return false;
  }
  if (queued_ && command->CommandMeta().Settings().OnePerFrame) {
    ReplicationLog::Error("A command for " + ToString() + " is already queued this frame");
    ReturnCommand(std::move(command));
    return false;
  }
  queued_ = std::move(command);
  return true;
}

void Entity::AssignControl(Connection& connection) {
  if (!owner_) {
    ReplicationLog::Error("Only the owner can give control of " + ToString());
    return;
  }
  if (controller_ == &connection) {
    return;
  }
  // The previous controller is revoked first, so its waiting commands are gone and its loss
  // message is queued before the new controller is set.
  if (controller_ != nullptr) {
    RevokeControl();
  }
  controller_ = &connection;
  lastReceived_ = 0;
  resultAcked_ = 0;
  if (auto* link = connection.FindLink(networkId_); link != nullptr) {
    // Controllers and proxies have different property filters, so a change of role makes every
    // property owed again.
    link->Dirty.set();
  }
  BitWriter w;
  w.WriteUInt8(static_cast<uint8_t>(MessageType::ControlGained));
  w.WriteUInt16(networkId_);
  connection.reliableOut_.push_back(Connection::ReliableOp{false, networkId_, w.Bytes()});
}

void Entity::RevokeControl() {
  if (controller_ == nullptr) {
    return;
  }
  // Kept as a reference because controller_ is cleared before the connection's link and message
  // list are used.
  Connection& connection = *controller_;
  controller_ = nullptr;
  for (auto& q : commands_) {
    ReturnCommand(std::move(q.Cmd));
  }
  commands_.clear();
  ReturnCommand(std::move(executed_));
  if (auto* link = connection.FindLink(networkId_); link != nullptr) {
    link->Dirty.set();
  }
  // A closing connection gets no message, but the cleanup above still runs.
  if (!connection.closing_) {
    BitWriter w;
    w.WriteUInt8(static_cast<uint8_t>(MessageType::ControlLost));
    w.WriteUInt16(networkId_);
    connection.reliableOut_.push_back(Connection::ReliableOp{false, networkId_, w.Bytes()});
  }
}

std::string Entity::ToString() const {
  return "[Entity " + std::to_string(networkId_) + " template " + std::to_string(templateId_) + "]";
}

}  // namespace replication
