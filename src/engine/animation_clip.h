#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation_event.h"
#include "engine/sprite.h"

namespace engine {

// What a clip curve drives on the object at its path. Anything the engine does not know
// itself goes to an Animatable component by the property's name.
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  Rotation,
  ScaleX,
  ScaleY,
  Sprite,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Active,
  Enabled,
  Other,
};

// One property of one object over time: keys with strictly increasing times, blended
// linearly or held (stepped). Sprite keys index `sprites`.
struct ClipCurve {
  std::string path;
  std::string property;
  AnimatedProperty kind = AnimatedProperty::Other;
  bool stepped = false;
  std::vector<float> times;
  std::vector<float> values;
  std::vector<std::shared_ptr<const Sprite>> sprites;

  // The value at `time`; the first key's before it, the last key's after it.
  float Sample(float time) const;
  // The index of the key in force at `time` (the last one at or before it, else the first).
  std::size_t KeyAt(float time) const;
};

// A 2D bone animation: curves per child path and events at clip times (sorted by time).
struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;

  // The time to sample after playing `time` seconds: wrapped when looping, else held at
  // the end.
  float SampleTime(float time) const;
};

}  // namespace engine
