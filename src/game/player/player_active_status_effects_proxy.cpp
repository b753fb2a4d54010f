/*
 * Turns replicated status-effect entries of a player this peer does not control into calls that
 * show or hide icons. A change callback supplies the array index, the entry is read from the
 * state, and Apply compares it with what is already shown at that index.
 */
#include "game/player/player_active_status_effects_proxy.h"

#include "base/slog/log.h"
#include "replication/entity.h"
#include "schema/replication_state.h"

namespace Vellgard {

void PlayerActiveStatusEffectsProxy::Attached() {
  // Starts with no icons recorded, so entries left from an earlier attach do not block new ones.
  activeVisualEffects_.Clear();
  if (!GetEntity().HasControl()) {
    const engine::Ref<PlayerActiveStatusEffectsProxy> self(this);
    GetEntity().GetState().AddCallback(
        "ActiveStatusEffectsProxy[]",
        [self](replication::State&, const std::string&, const std::vector<int>& indices) {
          if (self) self->OnActiveStatusEffectsChangedProxy(indices);
        });
  }
  if (!visualEffects) Log::Error("Visual effects null");
}

void PlayerActiveStatusEffectsProxy::OnActiveStatusEffectsChangedProxy(const std::vector<int>& indices) {
  if (indices.empty()) return;
  const int i = indices.front();
  auto& entries = GetEntity().GetStateAs<IReplicationState>().ActiveStatusEffectsProxy();
  // The index comes from the change notice and is checked against the array before the entry is
  // read.
  if (i < 0 || i >= entries.Length()) return;
  const auto& e = entries[i];
  Apply(i, e.EffectID(), e.StartFrame(), e.EndFrame());
}

void PlayerActiveStatusEffectsProxy::Apply(int index, std::int32_t effectId, std::int32_t startFrame,
                                           std::int32_t endFrame) {
  // The wire carries no negative end frame, so an endless effect (-1) arrives as 0; both
  // read as endless.
  const bool validEnd = endFrame >= -1;
  if (activeVisualEffects_.ContainsKey(index)) {
    // A shown index is cleared only by effect 0 with a start frame of at least 1; a repeat of the
    // running effect is ignored, so its icon is not started again.
    if (effectId != 0 || startFrame < 1 || !validEnd) return;
    activeVisualEffects_.Remove(index);
    if (visualEffects) visualEffects->DisableVisualEffect(index, false);
    return;
  }
  if (effectId == 0 || startFrame < 1 || !validEnd) return;
  // Recorded even when there is no icon display, so IsShown still follows the replicated entries.
  activeVisualEffects_.Set(index, effectId);
  if (visualEffects) {
    // End frames below 1 are passed on as -1: start 120 with end 0 shows an endless icon, while
    // start 120 with end 300 keeps 300.
    visualEffects->EnableVisualEffect(static_cast<STATUS_EFFECT_ID>(effectId), startFrame,
                                      endFrame >= 1 ? endFrame : -1, index, false);
  }
}

}  // namespace Vellgard
