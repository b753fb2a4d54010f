#pragma once

#include <cstdint>
#include <vector>

#include "replication/delivery.h"
#include "replication/replicated_object.h"
#include "replication/replicated_root.h"

namespace replication {

class Connection;
class Entity;
class Runtime;

// A one-shot message: global (to connections) or about one entity, with a raw payload.
// Made through the runtime, filled, then sent; the layer keeps it until then.
class Event : public ReplicatedRoot, public ReplicatedObject {
 public:
  std::vector<uint8_t> BinaryData;

  const EventDescriptor& EventMeta() const { return static_cast<const EventDescriptor&>(Meta()); }

  // Queues the event for delivery at the end of the frame.
  void Send();

  // Addressing, set when the event is made.
  GlobalTargets GlobalTarget() const { return globalTargets_; }
  EntityTargets EntityTarget() const { return entityTargets_; }
  Connection* TargetConnection() const { return connection_; }
  Entity* TargetEntity() const { return entity_; }
  Delivery GetDelivery() const { return delivery_; }
  // On a receiving peer: the connection it came from (the server's, on a client).
  Connection* RaisedBy() const { return raisedBy_; }

  void Address(Runtime* runtime, GlobalTargets targets, Connection* connection, Delivery delivery);
  void Address(Runtime* runtime, Entity* entity, EntityTargets targets);
  void SetRaisedBy(Connection* connection) { raisedBy_ = connection; }
  void ResetInstance() override;

 protected:
  explicit Event(const EventDescriptor& meta)
      : ReplicatedRoot(meta, StorageKind::Event), ReplicatedObject(Storage(), 0) {}

 private:
  Runtime* runtime_ = nullptr;
  GlobalTargets globalTargets_ = GlobalTargets::Everyone;
  EntityTargets entityTargets_ = EntityTargets::Everyone;
  Connection* connection_ = nullptr;
  Entity* entity_ = nullptr;
  Connection* raisedBy_ = nullptr;
  Delivery delivery_ = Delivery::ReliableOrdered;
};

}  // namespace replication
