#pragma once

#include <filesystem>
#include <string_view>

#include "ui/animation_curve.h"

namespace Vellgard {

// The easing curves of the screens' animations, by name, from curves.json of the content
// folder: each curve is a list of keys [time, value, inTangent, outTangent].
class EasingCurves {
 public:
  static constexpr const char* CURVES_FILE = "curves.json";
  static constexpr const char* FUNDS_FLY_IN = "funds_fly_in";
  static constexpr const char* FUNDS_COUNT_UP = "funds_count_up";
  static constexpr const char* WHEEL_SLOW_DOWN = "wheel_slow_down";

  // Throws a ContentException naming the file, the curve and the field when the file does
  // not read or holds no such curve.
  static ui::AnimationCurve Get(std::string_view name);
  static ui::AnimationCurve Read(const std::filesystem::path& file, std::string_view name);
};

}  // namespace Vellgard
