/*
 * Copies the three public fields into the material on each Update, so a changed field takes effect
 * at the next frame. Without a material the frame does nothing.
 */
#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/material.h"

namespace Vellgard {

// Drives the map's shared fog material every frame.
class FogSetter final : public engine::Behaviour {
 public:
  float density = 0.0F;
  float horizontalSpeed = 0.0F;
  float verticalSpeed = 0.0F;
  std::shared_ptr<engine::Material> material;

 protected:
  void Update() override {
    if (!material) return;
    material->SetFloat("_Density", density);
    material->SetFloat("_Speed", horizontalSpeed);
    material->SetFloat("_VSpeed", verticalSpeed);
  }
};

}  // namespace Vellgard
