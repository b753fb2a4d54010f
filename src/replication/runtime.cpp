/*
 * Keeps the entities, listeners and outgoing events that client and server runtimes share. An
 * entity is made by AddEntity, announced by AttachEntity and taken down by RemoveEntity; its
 * record and the frame's events live on until EndFrame, so pointers to them must not be kept past
 * it. Callbacks run in the middle of these steps, so flags, authority and lists are brought up to
 * date around them in a deliberate order.
 */
#include "replication/runtime.h"

#include <algorithm>

#include "engine/exception.h"
#include "replication/replication_exception.h"
#include "replication/replication_log.h"
#include "replication/type_registry.h"

namespace replication {

namespace {

// Returned by reference so that CurrentScope can replace it. Each thread has its own pointer, null
// at first.
Runtime*& CurrentRuntime() {
  static thread_local Runtime* current = nullptr;
  return current;
}

struct ListenerType {
  std::function<std::shared_ptr<GlobalListener>()> Make;
  ListenerMode Mode;
};

// A static inside a function is built on first use, so types can be registered during static
// initialization, whatever the order of the source files.
std::vector<ListenerType>& ListenerTypes() {
  static std::vector<ListenerType> types;
  return types;
}

}  // namespace

// templates_ is declared before pool_ and so is already built when the default pool receives it.
// The frame rate must be positive because FrameDeltaTime divides by it: 50 gives 0.02.
Runtime::Runtime(RuntimeSettings settings)
    : settings_(settings), pool_(std::make_shared<DefaultEntityPool>(templates_)) {
  if (settings_.FrameRate <= 0) {
    throw engine::ArgumentOutOfRangeException("FrameRate");
  }
}

Runtime::~Runtime() = default;

Runtime* Runtime::Current() { return CurrentRuntime(); }

// Remembers the runtime that was current, so scopes can nest: the destructor puts back the outer
// one, or null.
Runtime::CurrentScope::CurrentScope(Runtime& runtime) : previous_(CurrentRuntime()) {
  CurrentRuntime() = &runtime;
}

Runtime::CurrentScope::~CurrentScope() { CurrentRuntime() = previous_; }

void Runtime::RegisterListenerType(std::function<std::shared_ptr<GlobalListener>()> make, ListenerMode mode) {
  ListenerTypes().push_back(ListenerType{std::move(make), mode});
}

// Null is refused here because AddEntity and RemoveEntity use pool_ without a check.
void Runtime::SetEntityPool(std::shared_ptr<IEntityPool> pool) {
  if (!pool) {
    throw engine::ArgumentNullException("pool");
  }
  pool_ = std::move(pool);
}

void Runtime::AddListener(std::weak_ptr<GlobalListener> listener) {
  listeners_.push_back(std::move(listener));
}

// Environment setup runs before any listener is made. Clearing own_ lets go of the listeners of an
// earlier start, so they are not called twice unless something else still holds them.
void Runtime::StartListeners() {
  TypeRegistry::RunEnvironmentSetup();
  own_.clear();
  for (const auto& type : ListenerTypes()) {
    const bool wanted = type.Mode == ListenerMode::Everywhere ||
                        (type.Mode == ListenerMode::ServerOnly && IsServer()) ||
                        (type.Mode == ListenerMode::ClientOnly && IsClient());
    if (wanted) {
      auto listener = type.Make();
      // own_ keeps the listener alive; listeners_ holds only a weak pointer, which would expire at
      // the end of this block.
      own_.push_back(listener);
      listeners_.push_back(listener);
    }
  }
}

// The strong pointers in live keep every listener alive until the round ends, even if a callback
// drops its last other owner. A listener added during the round is first called in the next one.
void Runtime::ForEachListener(const std::function<void(GlobalListener&)>& call) {
  // Copy first: a callback may add listeners.
  std::vector<std::shared_ptr<GlobalListener>> live;
  for (const auto& weak : listeners_) {
    if (auto l = weak.lock()) {
      live.push_back(std::move(l));
    }
  }
  std::erase_if(listeners_, [](const std::weak_ptr<GlobalListener>& w) { return w.expired(); });
  for (const auto& l : live) {
    call(*l);
  }
}

Entity* Runtime::FindEntity(uint16_t networkId) {
  auto it = byId_.find(networkId);
  return it == byId_.end() ? nullptr : it->second;
}

// A separate list, so a caller may add or remove entities while walking it.
std::vector<Entity*> Runtime::Entities() {
  std::vector<Entity*> list;
  list.reserve(entities_.size());
  for (auto& e : entities_) {
    list.push_back(e.get());
  }
  return list;
}

// Builds the entity and files it by id, but raises no callbacks; AttachEntity does that. The state
// is taken first, and goes back to its pool if no object can be made.
Entity& Runtime::AddEntity(uint16_t networkId, int32_t templateId, const StateDescriptor& meta,
                           Vector3 position, Quaternion rotation, bool owner, bool control) {
  std::unique_ptr<State> owned = CreateInstanceOf<State>(const_cast<StateDescriptor&>(meta));
  if (!owned) {
    throw engine::InvalidOperationException(meta.TypeName() + " does not make states");
  }
  // A state fresh from the pool has no authority, so it is set before anything can write to it.
  owned->Storage().SetAuthority(owner, control);
  auto object = pool_->Instantiate(templateId, position, rotation);
  if (!object) {
    ReturnToPool(std::move(owned));
    throw engine::InvalidOperationException("The entity pool made no object for template " +
                                            std::to_string(templateId));
  }
  auto entity =
      std::make_unique<Entity>(*this, networkId, templateId, std::move(owned), std::move(object), owner);
  entity->control_ = control;
  entity->spawnPosition_ = position;
  entity->spawnRotation_ = rotation;
  entity->GetState().SetEntity(entity.get());
  // The entity lives on the heap, so this pointer stays good when entities_ grows or shifts.
  byId_[networkId] = entity.get();
  entities_.push_back(std::move(entity));
  return *entities_.back();
}

// Takes two passes, so every behaviour has its entity and has run Initialized before the first
// Attached is called. An Attached callback can therefore rely on its neighbours. Listeners hear of
// the entity last.
void Runtime::AttachEntity(Entity& entity) {
  for (auto* b : entity.Object().Behaviours()) {
    b->SetEntity(&entity);
    b->Initialized();
  }
  entity.attached_ = true;
  for (auto* b : entity.Object().Behaviours()) {
    b->Attached();
  }
  ForEachListener([&](GlobalListener& l) { l.EntityAttached(entity); });
}

// An entity no longer in the list is ignored, so a second call, even from a Detached callback,
// does nothing.
void Runtime::RemoveEntity(Entity& entity) {
  auto it =
      std::find_if(entities_.begin(), entities_.end(), [&](const auto& e) { return e.get() == &entity; });
  if (it == entities_.end()) {
    return;
  }
  // Ownership moves out before the erase, which would otherwise destroy the entity while the
  // callbacks below still need it. FindEntity no longer returns it from here on.
  std::unique_ptr<Entity> owned = std::move(*it);
  entities_.erase(it);
  byId_.erase(entity.NetworkId());
  for (auto* b : entity.Object().Behaviours()) {
    b->Detached();
  }
  entity.attached_ = false;
  ForEachListener([&](GlobalListener& l) { l.EntityDetached(entity); });
  // Behaviours keep their entity through Detached and the listeners' callbacks, and lose it just
  // before the object goes to the pool.
  for (auto* b : entity.Object().Behaviours()) {
    b->SetEntity(nullptr);
  }
  pool_->Destroy(std::move(entity.object_));
  // The entity record stays readable until the frame ends.
  removed_.push_back(std::move(owned));
}

// Looks at the list afresh each time round, since callbacks may change it, and removes the newest
// entity first.
void Runtime::RemoveAllEntities() {
  while (!entities_.empty()) {
    RemoveEntity(*entities_.back());
  }
}

// Authority changes before the callbacks, so ControlGained can already set properties that the
// controller may write.
void Runtime::GainControl(Entity& entity) {
  entity.control_ = true;
  entity.GetState().Storage().SetAuthority(entity.owner_, true);
  for (auto* b : entity.Object().Behaviours()) {
    b->ControlGained();
  }
  ForEachListener([&](GlobalListener& l) { l.ControlOfEntityGained(entity); });
}

// Authority is withdrawn and the waiting commands are cleared before ControlLost runs, so
// callbacks find neither left.
void Runtime::LoseControl(Entity& entity) {
  entity.control_ = false;
  entity.GetState().Storage().SetAuthority(entity.owner_, false);
  entity.queued_.reset();
  while (!entity.pending_.empty()) {
    entity.ReturnCommand(std::move(entity.pending_.front()));
    entity.pending_.pop_front();
  }
  for (auto* b : entity.Object().Behaviours()) {
    b->ControlLost();
  }
  ForEachListener([&](GlobalListener& l) { l.ControlOfEntityLost(entity); });
}

// The caller owns the command. An unknown key and a key of another kind raise the same exception.
std::unique_ptr<Command> Runtime::CreateCommand(const TypeKey& key) {
  auto* meta = TypeRegistry::FindByKey(key);
  if (meta == nullptr || meta->Kind() != TypeKind::Command) {
    throw engine::ArgumentException("No command type with this key");
  }
  auto command = CreateInstanceOf<Command>(*meta);
  if (!command) {
    throw engine::InvalidOperationException(meta->TypeName() + " does not make commands");
  }
  return command;
}

namespace {

std::unique_ptr<Event> MakeEvent(const TypeKey& key, bool global) {
  auto* meta = TypeRegistry::FindByKey(key);
  // The kind is tested before the cast, which is valid only for event descriptors. A global
  // event's key is refused for an entity event, and the other way round.
  if (meta == nullptr || meta->Kind() != TypeKind::Event ||
      static_cast<EventDescriptor*>(meta)->IsGlobal() != global) {
    throw engine::ArgumentException("No event type with this key");
  }
  auto event = CreateInstanceOf<Event>(*meta);
  if (!event) {
    throw engine::InvalidOperationException(meta->TypeName() + " does not make events");
  }
  return event;
}

}  // namespace

// The runtime owns the event and the caller gets a plain pointer, good until EndFrame. The event
// starts unsent, leaving time to fill in its properties before QueueEvent marks it.
Event* Runtime::CreateGlobalEvent(const TypeKey& key, GlobalTargets targets, Connection* connection,
                                  Delivery delivery) {
  if (!IsServer()) {
    throw ReplicationException("You are not the server, you can not raise this event");
  }
  auto event = MakeEvent(key, true);
  event->Address(this, targets, connection, delivery);
  outgoing_.push_back(OutgoingEvent{std::move(event), false});
  return outgoing_.back().Made.get();
}

Event* Runtime::CreateGlobalEventHere(const TypeKey& key, GlobalTargets targets, Connection* connection,
                                      Delivery delivery) {
  Runtime* runtime = Current();
  if (runtime == nullptr || !runtime->IsServer()) {
    throw ReplicationException("You are not the server, you can not raise this event");
  }
  return runtime->CreateGlobalEvent(key, targets, connection, delivery);
}

// The null check must come first, as the later ones use the entity. The event goes to the entity's
// own runtime, whichever one is current.
Event* Runtime::CreateEntityEvent(const TypeKey& key, Entity* entity, EntityTargets targets) {
  if (entity == nullptr) {
    throw engine::ArgumentNullException("entity");
  }
  if (!entity->IsAttached()) {
    throw ReplicationException("You can not raise events on entities which are not attached");
  }
  if (!entity->IsOwner()) {
    throw ReplicationException("You are not the owner of " + entity->ToString() +
                               ", you can not raise this event");
  }
  auto event = MakeEvent(key, false);
  Runtime& runtime = entity->GetRuntime();
  event->Address(&runtime, entity, targets);
  runtime.outgoing_.push_back(OutgoingEvent{std::move(event), false});
  return runtime.outgoing_.back().Made.get();
}

// Finds the event by address, so one that is not in this runtime's list is passed over silently.
// Queueing it twice has no further effect.
void Runtime::QueueEvent(Event& event) {
  for (auto& o : outgoing_) {
    if (o.Made.get() == &event) {
      o.Sent = true;
      return;
    }
  }
}

void Runtime::DispatchGlobal(Event& event) {
  ForEachListener([&](GlobalListener& l) { event.EventMeta().Dispatch(event, l); });
}

// An event for an entity that has been detached meanwhile is dropped.
void Runtime::DispatchToEntity(Event& event, Entity& entity) {
  if (!entity.IsAttached()) {
    return;
  }
  for (auto* b : entity.Object().Behaviours()) {
    event.EventMeta().Dispatch(event, *b);
  }
}

// Events return to their pools whether they were queued or not, and the records of removed
// entities are destroyed.
void Runtime::EndFrame() {
  for (auto& o : outgoing_) {
    ReturnToPool(std::move(o.Made));
  }
  outgoing_.clear();
  removed_.clear();
}

// Entities go while the transport is still open and the listeners are alive, so EntityDetached is
// still heard. EndFrame then frees the records that removal left, and own_ is cleared last. A
// second call stops at the running_ check.
void Runtime::ShutdownRuntime() {
  if (!running_) {
    return;
  }
  ForEachListener([](GlobalListener& l) { l.ShutdownBegin(); });
  RemoveAllEntities();
  transport_.Close();
  running_ = false;
  EndFrame();
  own_.clear();
}

}  // namespace replication
