/*
 * Stores where an event goes and hands it to its runtime on Send. An event must be addressed
 * first: without a runtime, as after ResetInstance, Send does nothing.
 */
#include "replication/event.h"

#include "replication/runtime.h"

namespace replication {

void Event::Send() {
  if (runtime_ != nullptr) {
    runtime_->QueueEvent(*this);
  }
}

void Event::Address(Runtime* runtime, GlobalTargets targets, Connection* connection, Delivery delivery) {
  runtime_ = runtime;
  globalTargets_ = targets;
  connection_ = connection;
  delivery_ = delivery;
  // Each overload clears the other's target, so a reused event never carries both an entity and a
  // connection.
  entity_ = nullptr;
}

void Event::Address(Runtime* runtime, Entity* entity, EntityTargets targets) {
  runtime_ = runtime;
  entity_ = entity;
  entityTargets_ = targets;
  connection_ = nullptr;
  // Entity events take no delivery argument and go unreliably.
  delivery_ = Delivery::Unreliable;
}

void Event::ResetInstance() {
  ReplicatedRoot::ResetInstance();
  BinaryData.clear();
  runtime_ = nullptr;
  globalTargets_ = GlobalTargets::Everyone;
  entityTargets_ = EntityTargets::Everyone;
  connection_ = nullptr;
  entity_ = nullptr;
  raisedBy_ = nullptr;
  delivery_ = Delivery::ReliableOrdered;
}

}  // namespace replication
