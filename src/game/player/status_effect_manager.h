#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "game/player/i_status_effect_manager.h"
#include "game/player/player_controller.h"
#include "replication/networked_behaviour.h"
#include "schema/replication_state.h"
#include "tessel/utils/ordered_map.h"

namespace Vellgard {

class AudioSource;
class IPlayerRenderManager;
class IPlayerStatusEffects;

// The status effects that this player's running status actions have switched on, with their
// icons, and the sound, blood and text shown when the player is hit.
class StatusEffectManager : public replication::NetworkedBehaviourOf<IReplicationState>,
                            public IStatusEffectManager {
 public:
  static constexpr std::int32_t MAX_STATUS_EFFECT_COUNT = 16;
  static constexpr double BLOOD_SPLASH_SECONDS = 2.0;
  static constexpr engine::Color BLOCKED_COLOUR{1, 0.92156863F, 0.015686275F, 1};

  // Set where the player template is built (PlayerStatusEffects, InGameTextManager and
  // PlayerRenderManager components).
  engine::Ref<engine::Component> visualEffects;
  engine::Ref<engine::Component> igTextManager;
  engine::Ref<engine::Component> playerRenderManager;
  std::shared_ptr<AudioSource> playerAudioSource;

  void Attached() override;

  void SetController(PlayerController* controller) override { controller_ = controller; }
  void Set(PlayerController& controller) { controller_ = &controller; }
  bool IsStatusEffectActive(STATUS_EFFECT_ID effect) const override;
  void EnableStatusEffect(std::int32_t effectId, StatusEffectGameAction& action) override;
  void DisableStatusEffect(std::int32_t effectId, StatusEffectGameAction& action) override;
  void ResetStatusEffects();

  void OnHitEventReceived();
  void OnFatalHitEventReceived();
  void OnShieldSuccesReceived();
  void OnCollectibleEventReceived() {}
  void OnHealEventReceived(std::int32_t value);
  void StartBleeding();

  bool IsEnabled() const { return isEnabled_; }
  std::int32_t AvailableStatusEffectInstanceID() const { return availableStatusEffectInstanceID_; }
  // The running status actions of the effect (empty when it is not active).
  std::vector<StatusEffectGameAction*> ActionsOf(STATUS_EFFECT_ID effect) const;

  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  bool ControlsEntity() const;
  IPlayerStatusEffects* Icons() const;
  engine::Task ReturnBloodSplash(engine::Ref<engine::GameObject> splash);

  // Insertion order: a reset disables the latest effects first.
  Tessel::Utils::OrderedMap<STATUS_EFFECT_ID, std::vector<StatusEffectGameAction*>> activeStatusEffects_;
  std::int32_t availableStatusEffectInstanceID_ = 1;
  bool isEnabled_ = false;
  engine::Ref<PlayerController> controller_;
};

}  // namespace Vellgard
