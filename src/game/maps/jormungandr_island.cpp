/*
 * Shrinks the island's outer transform at a constant rate. InundateIsland fixes the target and the
 * rate from the present size, and FixedUpdate then feeds network frame time to StepFlood until the
 * target is reached.
 */
#include "game/maps/jormungandr_island.h"

#include <charconv>
#include <string>

#include "base/slog/log.h"
#include "game/effects/corpse_manager.h"
#include "game/maps/network_frame_time.h"

namespace Vellgard {
namespace {

std::string FloatText(float value) {
  char text[32];
  auto [end, error] = std::to_chars(std::begin(text), std::end(text), value);
  return error == std::errc{} ? std::string(text, end) : std::string("NaN");
}

}  // namespace

void JormungandrIsland::InundateIsland(int round, std::function<void()> callback) {
  OnInundated = std::move(callback);
  targetSize_ = 1.0F - INUNDATION_STEP_PER_STAGE * static_cast<float>(round);
  // A rate per second, since it is multiplied by the frame time. From size 0.9 to round 2's target
  // of 0.8 it is 0.1 / 4 = 0.025, which takes four seconds.
  inundationStepPerFrame_ = (currentSize_ - targetSize_) / INUNDATION_TIME;
  seconds_ = 0.0F;
  isInundating_ = true;
}

void JormungandrIsland::FixedUpdate() { StepFlood(NetworkFrameTime()); }

void JormungandrIsland::StepFlood(float frameTime) {
  if (!isInundating_) return;
  currentSize_ -= frameTime * inundationStepPerFrame_;
  seconds_ += frameTime;
  if (currentSize_ <= targetSize_) {
    Log::Info("Flood completed in " + FloatText(seconds_) + " seconds", LogCategory::BOSS);
    isInundating_ = false;
    // The last step usually overshoots, so the size is pinned to the target before the callback
    // runs.
    currentSize_ = targetSize_;
    if (OnInundated) OnInundated();
    if (auto corpses = CorpseManager::Instance()) corpses->DestroyCorpsesInWater();
  }
  if (islandOuterTransform) islandOuterTransform->SetLocalScale({currentSize_, currentSize_, currentSize_});
}

}  // namespace Vellgard
