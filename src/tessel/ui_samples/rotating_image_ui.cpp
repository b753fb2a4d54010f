/*
 * Spins an image by a frame-time share of its speed on each update. Turn is static, so other
 * components can spin a transform without this one.
 */
#include "tessel/ui_samples/rotating_image_ui.h"

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/quaternion.h"
#include "engine/time.h"

namespace Tessel::MasterServer {

void RotatingImageUi::Turn(engine::Transform& transform, float turnsPerSecond) {
  // Scaling by frame time keeps the speed independent of frame rate: a 0.02 s frame at 2 turns per
  // second gives 14.4 degrees. A negative speed turns the other way.
  const float degrees = engine::Time::deltaTime() * 360.0f * turnsPerSecond;
  transform.SetLocalRotation(transform.localRotation() * engine::Quaternion::Euler(0, 0, degrees));
}

void RotatingImageUi::Awake() {
  if (RotatingImage == nullptr)
    RotatingImage = engine::Ref<ui::Image>(gameObject().GetComponent<ui::Image>());
}

void RotatingImageUi::Update() {
  if (auto* image = RotatingImage.Get()) Turn(image->transform(), Speed);
}

void RotatingImageUi::RemapReferences(const engine::ObjectMap& map) { map.Remap(RotatingImage); }

}  // namespace Tessel::MasterServer
