/*
 * Passes an entity event on by its numeric id to the handler that calls the matching reaction of
 * the status effect manager. Attached fills in the references first; until a manager is found,
 * events are ignored.
 */
#include "game/player/player_entity_event_receiver.h"

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "game/player/player_references.h"
#include "game/player/status_effect_manager.h"
#include "schema/entity_event.h"

namespace Vellgard {

void PlayerEntityEventReceiver::Attached() {
  // A reference set beforehand is kept; only an empty one is looked up.
  if (!statusEffects) statusEffects = gameObject().GetComponent<StatusEffectManager>();
  if (!bipedPlayer) bipedPlayer = gameObject().GetComponent<PlayerReferences>();
}

void PlayerEntityEventReceiver::OnEvent(EntityEvent& evnt) { OnEventID(evnt.EventID()); }

void PlayerEntityEventReceiver::OnEventID(std::int32_t eventId) {
  switch (eventId) {
    case 0:
      OnHitEvent();
      break;
    case 1:
      OnDeathHitEvent();
      break;
    case 2:
      OnShieldSuccessEvent();
      break;
    default:
      break;
  }
}

void PlayerEntityEventReceiver::OnHitEvent() {
  if (statusEffects) statusEffects->OnHitEventReceived();
}

void PlayerEntityEventReceiver::OnDeathHitEvent() {
  if (statusEffects) statusEffects->OnFatalHitEventReceived();
}

void PlayerEntityEventReceiver::OnShieldSuccessEvent() {
  if (statusEffects) statusEffects->OnShieldSuccesReceived();
}

// Not reached through OnEventID, since it needs an amount that the id alone does not carry.
void PlayerEntityEventReceiver::OnHealEvent(std::int32_t value) {
  if (statusEffects) statusEffects->OnHealEventReceived(value);
}

// A new reference member must be added here, or it keeps its old target when the others are
// remapped.
void PlayerEntityEventReceiver::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(statusEffects);
  map.Remap(bipedPlayer);
}

}  // namespace Vellgard
