/*
 * Turns playing time into curve values: SampleTime folds the seconds played into the clip, and
 * Sample blends the two keys around that time.
 */
#include "engine/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::size_t ClipCurve::KeyAt(float time) const {
  auto after = std::upper_bound(times.begin(), times.end(), time);
  return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

float ClipCurve::Sample(float time) const {
  if (values.empty()) return 0;
  if (time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  const std::size_t i = KeyAt(time);
  if (stepped) return values[i];
  // Strictly between the first and last key, i + 1 exists, and strictly increasing times keep the
  // divisor above zero.
  const float t = (time - times[i]) / (times[i + 1] - times[i]);
  return values[i] + (values[i + 1] - values[i]) * t;
}

float AnimationClip::SampleTime(float time) const {
  if (time <= 0) return 0;
  if (!loop) return std::min(time, length);
  return std::fmod(time, length);
}

}  // namespace engine
