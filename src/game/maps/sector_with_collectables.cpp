/*
 * Lets a collector pick up the items of one sector. Each item tests its own collision, the
 * collector's status effects then decide whether it is accepted, and only after that do the sound,
 * the progress and the removal follow. Show and Destroy put up and take down the items' objects as
 * a whole.
 */
#include "game/maps/sector_with_collectables.h"

#include "base/slog/log.h"
#include "game/audio/audio_manager.h"
#include "game/client/analytics_manager.h"
#include "game/services/i_collectable_collector.h"
#include "game/services/i_collectable_progress.h"
#include "game/ui/text_manager.h"

namespace Vellgard {
namespace {

void Toast(const std::string& text) {
  if (auto toasts = TextManager::Instance()) toasts->Show(text, 1.0F, TEXT_COLOR::White);
}

}  // namespace

void SectorWithCollectables::CheckCollisions(ICollectableCollector& player) {
  const engine::Vector2 position = player.CollectorPosition();
  const float radius = player.CollectorRadius();
  // Backwards, so that a pickup can remove its entry while walking.
  for (auto i = collectables.size(); i-- > 0;) {
    const CollectableCollisionResult kind = collectables[i].TryCollide(position, radius);
    // A refused item stays in the list and can be tried again on a later call.
    if (kind == CollectableCollisionResult::None || !ProcessCollectableResult(kind, player)) continue;
    if (auto audio = AudioManager::Instance(); audio && player.CollectorAudioSource() != nullptr) {
      audio->PlayCollectible(kind, *player.CollectorAudioSource(), 0.5F);
    }
    // The sound above is for any collector with an audio source; progress and analytics count only
    // the one controlled here.
    if (player.IsControlledHere()) {
      CollectableProgress::Get().OnRuntimeCollectibleCollected(kind);
      if (auto analytics = AnalyticsManager::Instance()) analytics->LogCollectedCollectible(kind);
    }
    // Must come before the erase, after which this index names another item or none.
    collectables[i].Destroy();
    collectables.erase(collectables.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool SectorWithCollectables::ProcessCollectableResult(CollectableCollisionResult kind,
                                                      const ICollectableCollector& player) {
  switch (kind) {
    case CollectableCollisionResult::Rune:
    case CollectableCollisionResult::Coin:
      return true;
    case CollectableCollisionResult::Food:
      // Food is refused without a message while digesting, whereas mead and mushrooms tell the
      // player why.
      return !player.HasStatusEffect(STATUS_EFFECT_ID::Digesting);
    case CollectableCollisionResult::Mead:
      if (!player.HasStatusEffect(STATUS_EFFECT_ID::Drunk)) return true;
      Toast("Too drunk to drink more!");
      return false;
    case CollectableCollisionResult::Mushrooms:
      if (!player.HasStatusEffect(STATUS_EFFECT_ID::MushroomHigh)) return true;
      Toast("Too high to get higher!");
      return false;
    default:
      Log::Error("Invalid collect");
      return false;
  }
}

void SectorWithCollectables::Show() {
  for (auto& collectable : collectables) collectable.Show();
}

void SectorWithCollectables::Destroy() {
  // Goes from last to first, then empties the list, so a second call finds nothing to do.
  for (auto it = collectables.rbegin(); it != collectables.rend(); ++it) it->Destroy();
  collectables.clear();
}

}  // namespace Vellgard
