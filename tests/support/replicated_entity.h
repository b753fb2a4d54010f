#pragma once

#include <memory>

#include "engine/game_object.h"
#include "replication/client.h"
#include "replication/engine_entity_object.h"
#include "replication/entity.h"
#include "replication/property_mask.h"
#include "replication/property_value.h"

namespace vellgard_test {

// One entity of the game server as this client holds it (neither owned nor controlled),
// with its state written as a received packet writes it.
template <class TState>
class ReplicatedEntity {
 public:
  explicit ReplicatedEntity(engine::GameObject& object, std::int32_t templateId = 1)
      : entity_(client_, 1, templateId, std::make_unique<TState>(),
                std::make_unique<replication::EngineEntityObject>(object), false) {
    entity_.GetState().SetEntity(&entity_);
  }

  replication::Entity& Entity() { return entity_; }
  TState& State() { return static_cast<TState&>(entity_.GetState()); }
  void Attach(replication::EntityBehaviour& behaviour) {
    behaviour.SetEntity(&entity_);
    behaviour.Attached();
  }
  void Receive(int number, std::int32_t value) {
    replication::PropertyValue v;
    v.Int = value;
    Receive(number, v);
  }
  void Receive(int number, const replication::PropertyValue& value) {
    entity_.GetState().Storage().Apply(number, value);
    replication::PropertyMask changed;
    changed.set(static_cast<std::size_t>(number));
    entity_.GetState().RaiseCallbacks(changed);
  }

 private:
  replication::Client client_;
  replication::Entity entity_;
};

}  // namespace vellgard_test
