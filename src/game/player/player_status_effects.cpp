/*
 * Shows a player's status effects in a fixed set of slots. Enabling takes the first free slot,
 * disabling finds it again by instance id, and Update refreshes the fills about once a second. For
 * the controlling player the client camera is told of both changes as well.
 */
#include "game/player/player_status_effects.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "engine/sprite.h"
#include "engine/time.h"
#include "game/effects/client_camera.h"
#include "game/game_settings/visual_effect_registry.h"
#include "replication/runtime.h"

namespace Vellgard {
namespace {

// Gives null for an empty reference or a component of another kind, so callers check the result.
IStatusEffectSlot* SlotOf(const engine::Ref<engine::Component>& slot) {
  return dynamic_cast<IStatusEffectSlot*>(slot.Get());
}

}  // namespace

void PlayerStatusEffects::EnableVisualEffect(STATUS_EFFECT_ID effect, std::int32_t startFrame,
                                             std::int32_t endFrame, std::int32_t instanceId,
                                             bool isController) {
  if (effect == STATUS_EFFECT_ID::Dead) return;
  IStatusEffectSlot* free = nullptr;
  for (const auto& ref : allStatusEffectSlots) {
    IStatusEffectSlot* slot = SlotOf(ref);
    if (slot != nullptr && !slot->IsEnabled()) {
      free = slot;
      break;
    }
  }
  // With all slots taken the new effect is dropped, and the camera does not hear of it either.
  if (free == nullptr) {
    Log::Error("Not enough status effect slots!!");
    return;
  }
  auto registry = VisualEffectRegistry::Instance();
  auto settings = registry ? registry->GetEffectSettings(effect) : nullptr;
  // An effect without settings still takes a slot, with no sprite and default colours.
  free->Set(instanceId, EnumExt::NameOf(effect), startFrame, endFrame,
            settings != nullptr ? engine::Sprite::Load(settings->Sprite()) : nullptr,
            settings != nullptr ? settings->Color() : ui::Color{},
            settings != nullptr ? settings->BackgroundColor() : ui::Color{}, effect);
  if (isController) {
    if (auto camera = ClientCamera::Instance()) camera->OnVisualEffectEnabled(effect);
  }
}

void PlayerStatusEffects::DisableVisualEffect(std::int32_t instanceId, bool isController) {
  for (const auto& ref : allStatusEffectSlots) {
    IStatusEffectSlot* slot = SlotOf(ref);
    if (slot == nullptr || slot->StatusEffectInstanceID() != instanceId) continue;
    slot->Disable();
    if (isController) {
      // The effect id is read after Disable, so a slot has to keep it when it is turned off.
      if (auto camera = ClientCamera::Instance()) camera->OnVisualEffectDisabled(slot->EffectID());
    }
    return;
  }
  Log::Error("Effect UI missing in activeStatusEffects for " + std::to_string(instanceId));
}

void PlayerStatusEffects::ResetVisualEffects() {
  for (const auto& ref : allStatusEffectSlots) {
    // The camera is not told here, unlike in DisableVisualEffect.
    if (IStatusEffectSlot* slot = SlotOf(ref)) slot->Disable();
  }
}

void PlayerStatusEffects::Update() {
  const replication::Runtime* runtime = replication::Runtime::Current();
  RefreshFills(engine::Time::deltaTime(), runtime != nullptr ? runtime->ServerFrame() : 0);
}

void PlayerStatusEffects::RefreshFills(float frameTime, std::int32_t serverFrame) {
  // The call that uses up the time still returns, and the next one refreshes: at 0.25 a frame,
  // four calls count 1.0 down to 0 and the fifth updates the fills.
  if (lastUpdate_ > 0.0F) {
    lastUpdate_ -= frameTime;
    return;
  }
  lastUpdate_ = 1.0F;
  for (const auto& ref : allStatusEffectSlots) {
    if (IStatusEffectSlot* slot = SlotOf(ref)) slot->UpdateFill(serverFrame);
  }
}

}  // namespace Vellgard
