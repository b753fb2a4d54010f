#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/sprite.h"

namespace engine {

// A light of the 2D lighting pass: brightens a disc of `radius` world units around its
// object, strongest at the centre, by `intensity` times its colour. A light sprite gives
// the shape instead of the round falloff.
class Light2D : public Behaviour {
 public:
  Color color = Color::White();
  float intensity = 1.0f;
  float radius = 3.0f;
  std::shared_ptr<const Sprite> sprite;

  // Enabled lights on active objects.
  static std::vector<Light2D*> Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
