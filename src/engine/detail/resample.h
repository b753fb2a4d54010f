#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// The pitch range sounds are resampled for; pitches outside are taken as its ends, so a
// pitch near 0 cannot ask for an endless sound.
constexpr float kMinimumPitch = 0.1f;
constexpr float kMaximumPitch = 10.0f;

// Signed 16-bit interleaved frames played at `pitch`: read faster (pitch > 1, fewer frames)
// or slower, blending linearly between neighbouring frames. Round(frames / pitch) frames
// come out, at least one for a non-empty input.
std::vector<std::int16_t> ResamplePcm16(const std::int16_t* samples, std::size_t frames, int channels,
                                        float pitch);

}  // namespace engine::detail
