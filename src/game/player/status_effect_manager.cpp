/*
 * Keeps track of the running actions that hold each status effect active, mirrors them as icons
 * and plays the feedback for hits. EnableStatusEffect numbers an action, files it under its effect
 * and asks for an icon; DisableStatusEffect undoes this with the same number. The map of effects
 * is the shared state, and IsStatusEffectActive just looks for a key in it. A hit, fatal or not,
 * plays its own sound and then goes through StartBleeding, which adds a splash for a visible
 * player and starts the task that gives it back.
 */
#include "game/player/status_effect_manager.h"

#include "base/slog/log.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "game/audio/audio_manager.h"
#include "game/game_settings/visual_effect_registry.h"
#include "game/player/game_actions/status_effect_game_action.h"
#include "game/player/player_controller.h"
#include "game/player/player_references.h"
#include "game/services/i_in_game_text_manager.h"
#include "game/services/i_player_render_manager.h"
#include "game/services/i_player_status_effects.h"
#include "replication/entity.h"

namespace Vellgard {

void StatusEffectManager::Attached() {
  // Effects left from an earlier attachment are disabled one by one first, because Clear alone
  // would leave their icons up.
  ResetStatusEffects();
  activeStatusEffects_.Clear();
  isEnabled_ = HasEntity() && GetEntity().IsControllerOrOwner();
  SetEnabled(isEnabled_);
  if (!playerRenderManager) {
    for (auto* component : gameObject().GetComponentsInChildren<engine::Component>(true)) {
      if (dynamic_cast<IPlayerRenderManager*>(component) != nullptr) {
        playerRenderManager = component;
        break;
      }
    }
  }
  if (playerAudioSource == nullptr) {
    if (auto* references = gameObject().GetComponent<PlayerReferences>())
      playerAudioSource = references->playerAudioSource;
  }
}

bool StatusEffectManager::IsStatusEffectActive(STATUS_EFFECT_ID effect) const {
  return activeStatusEffects_.ContainsKey(effect);
}

std::vector<StatusEffectGameAction*> StatusEffectManager::ActionsOf(STATUS_EFFECT_ID effect) const {
  const auto* actions = activeStatusEffects_.Find(effect);
  // The list is copied, so a caller can loop over it while effects are being switched off.
  return actions != nullptr ? *actions : std::vector<StatusEffectGameAction*>{};
}

bool StatusEffectManager::ControlsEntity() const { return HasEntity() && GetEntity().HasControl(); }

IPlayerStatusEffects* StatusEffectManager::Icons() const {
  // Null when the component is of another type, and callers then skip the icons.
  return dynamic_cast<IPlayerStatusEffects*>(visualEffects.Get());
}

void StatusEffectManager::EnableStatusEffect(std::int32_t effectId, StatusEffectGameAction& action) {
  const auto effect = static_cast<STATUS_EFFECT_ID>(effectId);
  // The number is set before the icon is requested, since DisableStatusEffect later frees the icon
  // by it.
  action.StatusEffectInstanceID = availableStatusEffectInstanceID_++;
  // The map keeps a bare pointer, so an action has to be disabled before it is destroyed.
  activeStatusEffects_[effect].push_back(&action);
  if (auto* icons = Icons()) {
    icons->EnableVisualEffect(effect, action.StartFrame(), action.EndFrame(), action.StatusEffectInstanceID,
                              ControlsEntity());
  }
}

void StatusEffectManager::DisableStatusEffect(std::int32_t effectId, StatusEffectGameAction& action) {
  const auto effect = static_cast<STATUS_EFFECT_ID>(effectId);
  auto* actions = activeStatusEffects_.Find(effect);
  if (actions == nullptr) {
    Log::Error("Effect is missing");
    return;
  }
  std::erase(*actions, &action);
  // An effect lasts until its last action goes: with actions 5 and 6 on it, disabling 5 keeps the
  // key and disabling 6 removes it. An empty list left behind would still read as active.
  if (actions->empty()) activeStatusEffects_.Remove(effect);
  if (auto* icons = Icons()) icons->DisableVisualEffect(action.StatusEffectInstanceID, ControlsEntity());
}

void StatusEffectManager::ResetStatusEffects() {
  // DisableStatusEffect erases from the map and its lists, which would break a loop running over
  // them, so the loop uses a copy.
  const std::vector<std::pair<STATUS_EFFECT_ID, std::vector<StatusEffectGameAction*>>> snapshot(
      activeStatusEffects_.begin(), activeStatusEffects_.end());
  for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
    for (auto action = entry->second.rbegin(); action != entry->second.rend(); ++action) {
      DisableStatusEffect(static_cast<std::int32_t>(entry->first), **action);
    }
  }
}

void StatusEffectManager::OnHitEventReceived() {
  if (AudioManager::Instance() && playerAudioSource != nullptr) {
    auto* body = dynamic_cast<IPlayerRenderManager*>(playerRenderManager.Get());
    AudioManager::Instance()->PlayHit(*playerAudioSource, 0.5F, body != nullptr && body->IsFemale());
  }
  StartBleeding();
}

void StatusEffectManager::OnFatalHitEventReceived() {
  if (AudioManager::Instance() && playerAudioSource != nullptr) {
    AudioManager::Instance()->PlayDeathHit(*playerAudioSource, 0.5F);
  }
  StartBleeding();
}

void StatusEffectManager::OnShieldSuccesReceived() {
  if (AudioManager::Instance() && playerAudioSource != nullptr) {
    AudioManager::Instance()->PlayShieldSuccess(*playerAudioSource, 1.0F);
  }
  if (auto* texts = dynamic_cast<IInGameTextManager*>(igTextManager.Get()))
    texts->AddText("blocked", BLOCKED_COLOUR);
}

void StatusEffectManager::OnHealEventReceived(std::int32_t value) {
  Log::Error("OnHealEventReceived" + std::to_string(value));
}

void StatusEffectManager::StartBleeding() {
  if (AudioManager::Instance() && playerAudioSource != nullptr) {
    AudioManager::Instance()->PlayBleeding(*playerAudioSource, 0.25F);
  }
  // The sound above plays either way; the splash alone depends on visibility.
  if (!controller_ || !controller_->IsVisibleByClient()) return;
  auto registry = VisualEffectRegistry::Instance();
  if (!registry) return;
  auto splash = registry->CreateBloodSplash();
  if (!splash) return;
  // The player's sound plays at its simulated body.
  auto* references = controller_->References();
  auto* body = references != nullptr ? references->SimulationRootTransform() : nullptr;
  splash->transform().SetPosition(body != nullptr ? body->position() : transform().position());
  splash->SetActive(true);
  StartTask(ReturnBloodSplash(splash));
}

// The reference is taken by value so that the suspended task holds its own copy; the caller's
// variable is gone when the wait ends.
engine::Task StatusEffectManager::ReturnBloodSplash(engine::Ref<engine::GameObject> splash) {
  co_await engine::WaitSeconds{BLOOD_SPLASH_SECONDS};
  // The splash may have been destroyed during the wait, for example with its scene.
  if (!splash) co_return;
  splash->SetActive(false);
  if (auto registry = VisualEffectRegistry::Instance()) registry->DestroyBloodSplash(splash);
}

void StatusEffectManager::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(visualEffects);
  map.Remap(igTextManager);
  map.Remap(playerRenderManager);
}

}  // namespace Vellgard
