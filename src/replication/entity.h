#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "replication/bit_writer.h"
#include "replication/command.h"
#include "replication/entity_object.h"
#include "replication/state.h"
#include "replication/vector3.h"

namespace replication {

class Connection;
class Runtime;

// A networked entity on this peer: its state, its scene object and its role. The server
// owns every entity and may give control of it to one connection.
class Entity {
 public:
  Entity(Runtime& runtime, uint16_t networkId, int32_t templateId, std::unique_ptr<State> state,
         std::unique_ptr<EntityObject> object, bool owner);
  ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  uint16_t NetworkId() const { return networkId_; }
  int32_t TemplateId() const { return templateId_; }
  State& GetState() { return *state_; }
  template <typename T>
  T& GetStateAs() {
    return dynamic_cast<T&>(*state_);
  }
  EntityObject& Object() { return *object_; }
  Runtime& GetRuntime() { return *runtime_; }

  bool IsOwner() const { return owner_; }
  bool HasControl() const { return control_; }
  bool IsControllerOrOwner() const { return owner_ || control_; }
  bool IsAttached() const { return attached_; }
  // Server: the connection that controls the entity, or null.
  Connection* Controller() const { return controller_; }

  // Controller: queues this frame's command (one per frame); false when refused.
  bool QueueInput(std::unique_ptr<Command> command);
  // Server: gives control to a connection, or takes it away.
  void AssignControl(Connection& connection);
  void RevokeControl();

  std::string ToString() const;

 private:
  friend class Runtime;
  friend class Server;
  friend class Client;

  struct QueuedCommand {
    std::unique_ptr<Command> Cmd;
    int32_t ArrivalFrame = 0;
  };

  void ReturnCommand(std::unique_ptr<Command> command);

  Runtime* runtime_;
  uint16_t networkId_;
  int32_t templateId_;
  std::unique_ptr<State> state_;
  std::unique_ptr<EntityObject> object_;
  bool owner_;
  bool control_ = false;
  bool attached_ = false;
  Connection* controller_ = nullptr;
  // Server: the frame's changes and the state's filters beside the controller, so that every
  // connection's pass over its links reads one place per entity.
  PropertyMask frameChanged_;
  const PropertyMask* controllerMask_;
  const PropertyMask* proxyMask_;
  // Where it was made; its creation message carries this place.
  Vector3 spawnPosition_;
  Quaternion spawnRotation_;

  // Controller side.
  std::unique_ptr<Command> queued_;
  std::deque<std::unique_ptr<Command>> pending_;
  uint32_t nextSequence_ = 1;
  uint32_t serverReceived_ = 0;
  uint32_t lastResult_ = 0;

  // Server side.
  // A proxy section as this frame's state makes it for one set of owed properties; written
  // at most once and then sent to every proxy that owes the same set.
  struct ProxySection {
    PropertyMask Owed;
    PropertyMask Chosen;
    size_t Bits = 0;  // the whole section
    bool Written = false;
    BitWriter Bytes;
  };
  std::vector<ProxySection> proxySections_;  // the first proxySectionCount_ are this frame's
  size_t proxySectionCount_ = 0;
  std::deque<QueuedCommand> commands_;
  uint32_t lastReceived_ = 0;
  std::unique_ptr<Command> executed_;
  uint32_t resultAcked_ = 0;
};

}  // namespace replication
