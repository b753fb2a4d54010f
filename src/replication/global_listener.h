#pragma once

#include <string>

#include "replication/endpoint.h"
#include "replication/event_target.h"

namespace replication {

class Connection;
class ConnectRequest;
class Entity;
class ProtocolToken;

// Receives a runtime's callbacks, in this order of declaration. Events are handed to a
// listener that implements the event type's listener interface.
class GlobalListener : public EventTarget {
 public:
  virtual void StartBegin() {}
  virtual void StartDone() {}
  virtual void ShutdownBegin() {}
  virtual void SceneLoadLocalBegin(const std::string& scene) { (void)scene; }
  virtual void SceneLoadLocalDone(const std::string& scene) { (void)scene; }
  // Server: a client asks to connect; Refuse the request to keep it out.
  virtual void ConnectRequest(ConnectRequest& request) { (void)request; }
  virtual void Connected(Connection& connection) { (void)connection; }
  virtual void ConnectFailed(const Endpoint& endpoint, const ProtocolToken* token) {
    (void)endpoint;
    (void)token;
  }
  virtual void ConnectRefused(const Endpoint& endpoint, const ProtocolToken* token,
                              const std::string& reason) {
    (void)endpoint;
    (void)token;
    (void)reason;
  }
  virtual void Disconnected(Connection& connection) { (void)connection; }
  virtual void EntityAttached(Entity& entity) { (void)entity; }
  virtual void EntityDetached(Entity& entity) { (void)entity; }
  virtual void ControlOfEntityGained(Entity& entity) { (void)entity; }
  virtual void ControlOfEntityLost(Entity& entity) { (void)entity; }
};

}  // namespace replication
