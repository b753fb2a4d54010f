#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "ui/image.h"

namespace Tessel::MasterServer {

// A spinner: turns its image about the axis facing the viewer.
class RotatingImageUi : public engine::Behaviour {
 public:
  // Its own image when not set.
  engine::Ref<ui::Image> RotatingImage;
  // Turns per second.
  float Speed = 2.0f;

  // Turns a transform by one frame's share of the given turns per second.
  static void Turn(engine::Transform& transform, float turnsPerSecond);

 protected:
  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Tessel::MasterServer
