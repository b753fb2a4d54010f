#pragma once

#include <cstdint>

#include "engine/ref.h"
#include "schema/global_event_listener.h"

namespace Vellgard {

class PlayerReferences;
class StatusEffectManager;

// Turns the game server's hit events for one player into the status manager's reactions.
class PlayerEntityEventReceiver : public EntityEventListener {
 public:
  // Taken from the same object on attach when not set.
  engine::Ref<StatusEffectManager> statusEffects;
  engine::Ref<PlayerReferences> bipedPlayer;

  void Attached() override;
  void OnEvent(EntityEvent& evnt) override;
  // The reaction to an event id: Hit 0, DeathHit 1, ShieldSuccess 2; others do nothing.
  void OnEventID(std::int32_t eventId);

  void OnHitEvent();
  void OnDeathHitEvent();
  void OnShieldSuccessEvent();
  void OnHealEvent(std::int32_t value);
  void OnCollectibleEvent() {}

  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
