/*
 * Gives the player's controllers and helpers one place to find the object's transforms and
 * components. The fields are filled from outside, and the getters hand out plain pointers that are
 * null while a field is unset, so callers test them before use.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/behaviour.h"
#include "engine/light_collider_2d.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace Vellgard {

class AudioSource;
// Only declared here, which is why PlayerUI and TemporaryObjectManager are defined in the source
// file: dynamic_cast needs the complete type.
class IPlayerUI;
class ITemporaryObjectManager;

// The parts of a player object, set where the player template is built.
class PlayerReferences : public engine::Behaviour {
 public:
  std::int32_t obstacleMask = 0;
  engine::Ref<engine::Transform> simulationRigTransform;
  engine::Ref<engine::Transform> simulationRootTransform;
  engine::Ref<engine::Transform> weaponSimulationTransform;
  engine::Ref<engine::Transform> offhandWeaponSimulationTransform;
  engine::Ref<engine::Transform> simulationColliderTransform;
  // The PlayerUI, TemporaryObjectManager and PlayerRenderManager components.
  engine::Ref<engine::Component> playerUI;
  engine::Ref<engine::Component> temporaryObjectManager;
  engine::Ref<engine::Component> renderManager;
  // Shared ownership, unlike the Refs around it: the source lives as long as some holder keeps it,
  // and the getter lends a pointer without extending that.
  std::shared_ptr<AudioSource> playerAudioSource;
  engine::Ref<engine::LightCollider2D> lightCollider;

  engine::LightCollider2D* LightCollider() const { return lightCollider.Get(); }
  std::int32_t ObstacleMask() const { return obstacleMask; }
  engine::Transform* SimulationRigTransform() const { return simulationRigTransform.Get(); }
  engine::Transform* SimulationRootTransform() const { return simulationRootTransform.Get(); }
  engine::Transform* WeaponSimulationTransform() const { return weaponSimulationTransform.Get(); }
  engine::Transform* OffhandWeaponSimulationTransform() const { return offhandWeaponSimulationTransform.Get(); }
  engine::Transform* SimulationCollider() const { return simulationColliderTransform.Get(); }
  IPlayerUI* PlayerUI() const;
  ITemporaryObjectManager* TemporaryObjectManager() const;
  // Returned as the base component; a caller that needs the concrete manager casts it, as
  // PlayerPoolParts does.
  engine::Component* RenderManager() const { return renderManager.Get(); }
  AudioSource* PlayerAudioSource() const { return playerAudioSource.get(); }

  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
