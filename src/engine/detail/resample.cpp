/*
 * Changes the pitch of interleaved PCM by stepping a fractional read position through the source.
 */
#include "engine/detail/resample.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

std::vector<std::int16_t> ResamplePcm16(const std::int16_t* samples, std::size_t frames, int channels,
                                        float pitch) {
  if (frames == 0 || channels <= 0) return {};
  // std::clamp would let NaN through, so NaN is first taken as pitch 1.
  const double p = std::clamp(std::isnan(pitch) ? 1.0f : pitch, kMinimumPitch, kMaximumPitch);
  const auto c = static_cast<std::size_t>(channels);
  const std::size_t out = std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(frames / p)));
  std::vector<std::int16_t> result(out * c);
  for (std::size_t i = 0; i < out; ++i) {
    // Positions near the end can pass the last frame: 4 frames at pitch 0.5 give 8 outputs, and
    // the last, at 3.5, is held at frame 3.
    const double at = std::min(i * p, static_cast<double>(frames - 1));
    const auto a = static_cast<std::size_t>(at);
    const std::size_t b = std::min(a + 1, frames - 1);
    const double t = at - static_cast<double>(a);
    for (std::size_t ch = 0; ch < c; ++ch) {
      const double v = samples[a * c + ch] * (1 - t) + samples[b * c + ch] * t;
      result[i * c + ch] = static_cast<std::int16_t>(std::lround(v));
    }
  }
  return result;
}

}  // namespace engine::detail
