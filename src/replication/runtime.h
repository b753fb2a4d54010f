#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "replication/connection.h"
#include "replication/delivery.h"
#include "replication/entity.h"
#include "replication/entity_pool.h"
#include "replication/event.h"
#include "replication/global_listener.h"
#include "replication/runtime_settings.h"
#include "replication/scene_table.h"
#include "replication/token_registry.h"
#include "replication/transport.h"
#include "replication/type_descriptor.h"

namespace replication {

enum class ListenerMode : uint8_t { Everywhere, ServerOnly, ClientOnly };

// What client and server share: fixed frames with the server frame counter, entities,
// listeners, events, tokens and the transport. Everything runs on the thread that calls
// Step; all callbacks are raised from it.
class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings);
  virtual ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime whose step is running (or made current by a scope); null outside.
  static Runtime* Current();
  class CurrentScope {
   public:
    explicit CurrentScope(Runtime& runtime);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    Runtime* previous_;
  };

  // Listener types every runtime makes for itself when it starts.
  static void RegisterListenerType(std::function<std::shared_ptr<GlobalListener>()> make, ListenerMode mode);

  virtual bool IsServer() const = 0;
  bool IsClient() const { return !IsServer(); }
  bool IsRunning() const { return running_; }
  // One fixed frame: receive, simulate, send.
  virtual void Step() = 0;

  int32_t ServerFrame() const { return frame_; }
  float FrameDeltaTime() const { return 1.0F / static_cast<float>(settings_.FrameRate); }
  const RuntimeSettings& Settings() const { return settings_; }

  TokenRegistry& Tokens() { return tokens_; }
  template <typename T>
  void RegisterTokenClass(const std::string& name) {
    tokens_.Register<T>(name);
  }
  EntityTemplates& Templates() { return templates_; }
  void SetEntityPool(std::shared_ptr<IEntityPool> pool);
  IEntityPool& EntityPool() { return *pool_; }
  void SetSceneTable(SceneTable table) { scenes_ = std::move(table); }
  // A listener someone else keeps alive; dropped once it has gone.
  void AddListener(std::weak_ptr<GlobalListener> listener);

  Entity* FindEntity(uint16_t networkId);
  std::vector<Entity*> Entities();

  // A new command of the type with this key, from its pool.
  static std::unique_ptr<Command> CreateCommand(const TypeKey& key);
  // Throws ReplicationException on a client.
  Event* CreateGlobalEvent(const TypeKey& key, GlobalTargets targets, Connection* connection,
                           Delivery delivery);
  // The same on the current runtime; throws ReplicationException when that is no server.
  static Event* CreateGlobalEventHere(const TypeKey& key, GlobalTargets targets, Connection* connection,
                                      Delivery delivery);
  // On the entity's runtime; throws when the entity is missing, not attached or not owned
  // here.
  static Event* CreateEntityEvent(const TypeKey& key, Entity* entity, EntityTargets targets);
  void QueueEvent(Event& event);

  Transport& GetTransport() { return transport_; }

 protected:
  void StartListeners();
  void ForEachListener(const std::function<void(GlobalListener&)>& call);
  Entity& AddEntity(uint16_t networkId, int32_t templateId, const StateDescriptor& meta, Vector3 position,
                    Quaternion rotation, bool owner, bool control);
  void AttachEntity(Entity& entity);
  void RemoveEntity(Entity& entity);
  void RemoveAllEntities();
  void GainControl(Entity& entity);
  void LoseControl(Entity& entity);
  void DispatchGlobal(Event& event);
  void DispatchToEntity(Event& event, Entity& entity);
  void EndFrame();
  void ShutdownRuntime();

  RuntimeSettings settings_;
  Transport transport_;
  TokenRegistry tokens_;
  EntityTemplates templates_;
  std::shared_ptr<IEntityPool> pool_;
  SceneTable scenes_;
  bool running_ = false;
  int32_t frame_ = 0;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::unordered_map<uint16_t, Entity*> byId_;
  struct OutgoingEvent {
    std::unique_ptr<Event> Made;
    bool Sent = false;
  };
  std::vector<OutgoingEvent> outgoing_;

 private:
  std::vector<std::shared_ptr<GlobalListener>> own_;
  std::vector<std::weak_ptr<GlobalListener>> listeners_;
  std::vector<std::unique_ptr<Entity>> removed_;
};

}  // namespace replication
