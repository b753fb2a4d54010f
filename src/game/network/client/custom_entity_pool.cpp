/*
 * Supplies game objects for replicated entities and takes them back. Instantiate reuses or builds
 * a player object when the server announces a player, and builds everything else from its own
 * prefab, noting it in nonPooledGOs. Destroy reads that list to tell the two apart: listed objects
 * are destroyed, while an unlisted player whose client controller is disabled is parked for reuse.
 * Both lists are static, so they carry over from one pool instance to the next.
 */
#include "game/network/client/custom_entity_pool.h"

#include <algorithm>

#include "engine/objects.h"
#include "engine/transform.h"
#include "game/services/i_player_object_parts.h"
#include "base/slog/log.h"
#include "replication/networked_behaviour.h"
#include "schema/replication_entity_ids.h"

namespace Vellgard {

namespace {

const engine::Vector3 kParkingPosition(1000.0F, 1000.0F, 0.0F);

// Gives null for an index past the last child, so callers can skip parts an object lacks.
engine::GameObject* Child(const engine::GameObject& parent, std::size_t index) {
  const engine::Transform& transform = parent.transform();
  return index < transform.childCount() ? &transform.GetChild(index).gameObject() : nullptr;
}

}  // namespace

std::unique_ptr<replication::EntityObject> CustomEntityPool::Instantiate(int32_t templateId,
                                                                         replication::Vector3 position,
                                                                         replication::Quaternion rotation) {
  engine::GameObject* made = nullptr;
  if (templateId == ReplicationEntityIds::PlayerControllerServerEntity) {
    // This object is deliberately not added to nonPooledGOs; being absent from that list is what
    // lets Destroy park it later.
    made = &TakeOrMakePlayer(position, rotation);
  } else {
    made = &MakeFromPrefab(templateId, position, replication::Quaternion{});
    nonPooledGOs.emplace_back(made);
  }

  if (templateId == ReplicationEntityIds::PlayerControllerServerEntity ||
      templateId == ReplicationEntityIds::PlayerControllerClientEntity) {
    // Undoes the deactivation done by Park; a newly built player takes the same path.
    if (engine::GameObject* body = Child(*made, 0)) body->SetActive(true);
    made->SetActive(true);
    // Only the entity components on the object itself: the client controller in the body
    // stays as it is, since it tells the local player from the others.
    for (replication::NetworkedBehaviour* entity : made->GetComponents<replication::NetworkedBehaviour>()) {
      entity->SetEnabled(true);
    }
  }
  return std::make_unique<replication::EngineEntityObject>(*made);
}

engine::GameObject& CustomEntityPool::TakeOrMakePlayer(replication::Vector3 position,
                                                       replication::Quaternion rotation) {
  // Parked objects that went with their scene cannot be handed out again.
  std::erase_if(pool, [](const engine::Ref<engine::GameObject>& parked) { return parked == nullptr; });
  if (!poolingEnabled || pool.empty()) {
    // The server announces its own template id, but the object is built from the client's player
    // prefab.
    return MakeFromPrefab(ReplicationEntityIds::PlayerControllerClientEntity, position, rotation);
  }
  // The front is the player parked longest ago, because Park appends at the back.
  engine::GameObject& reused = *pool.front();
  pool.erase(pool.begin());
  return reused;
}

// Returns early when there is no engine object behind the entity, for instance when it has already
// gone. With pooling switched off, everything that remains is destroyed.
void CustomEntityPool::Destroy(std::unique_ptr<replication::EntityObject> object) {
  auto* entityObject = dynamic_cast<replication::EngineEntityObject*>(object.get());
  engine::GameObject* gameObject = entityObject != nullptr ? entityObject->GameObject() : nullptr;
  if (gameObject == nullptr) return;

  if (poolingEnabled) {
    auto made =
        std::find(nonPooledGOs.begin(), nonPooledGOs.end(), engine::Ref<engine::GameObject>(gameObject));
    if (made != nonPooledGOs.end()) {
      nonPooledGOs.erase(made);
    } else {
      // A disabled controller marks another player's object, which may be parked. An enabled one
      // marks the local player's, which is logged and destroyed, and an object without a
      // controller is destroyed silently.
      switch (PlayerObjectParts::Get().ClientController(*gameObject)) {
        case ClientControllerState::Disabled:
          Park(*gameObject);
          return;
        case ClientControllerState::Enabled:
          Log::Error("Client entity will not get pooled. Just destroyed completely.");
          break;
        case ClientControllerState::Missing:
          break;
      }
    }
  }
  engine::Destroy(gameObject);
}

// Moves the body and the rendered body off screen and clears per-player state, so the next player
// does not inherit it. Only the body is deactivated here, and missing children are skipped.
void CustomEntityPool::Park(engine::GameObject& player) {
  if (engine::GameObject* body = Child(player, 0)) {
    body->transform().SetPosition(kParkingPosition);
    body->SetActive(false);
  }
  player.SetName("PooledPlayer");
  if (engine::GameObject* render = Child(player, 1)) {
    if (engine::GameObject* renderedBody = Child(*render, 0))
      renderedBody->transform().SetPosition(kParkingPosition);
  }
  IPlayerObjectParts& parts = PlayerObjectParts::Get();
  parts.ResetPlayerRenderer(player);
  parts.ResetVisualEffects(player);
  parts.ResetFirstChange(player);
  parts.ResetFirstFrame(player);
  pool.emplace_back(player);
}

// Destroys from the newest to the oldest and passes over references whose object is already gone.
// Objects in nonPooledGOs are not touched.
void CustomEntityPool::ResetPool() {
  Log::Info("Resetting pool");
  for (auto parked = pool.rbegin(); parked != pool.rend(); ++parked) {
    if (*parked != nullptr) engine::Destroy(*parked);
  }
  pool.clear();
}

}  // namespace Vellgard
