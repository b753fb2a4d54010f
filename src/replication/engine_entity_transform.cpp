/*
 * Feeds replicated positions into an interpolation buffer as they arrive and places the scene
 * object from it each rendered frame. Only the position is written; rotation is passed along
 * unchanged.
 */
#include "replication/engine_entity_transform.h"

#include "engine/ref.h"
#include "engine/time.h"

namespace replication {

void EngineEntityTransform::Bind(NetworkTransform& transform) {
  // Holding a Ref instead of a raw pointer lets the callback do nothing once this component is
  // destroyed.
  engine::Ref<EngineEntityTransform> self(this);
  transform.SetTransforms([self](const Vector3& position) {
    if (EngineEntityTransform* target = self.Get()) target->Received(position);
  });
}

void EngineEntityTransform::Received(Vector3 position) {
  // Read before Capture, which fills the buffer. The first position is applied at once, since
  // there is no earlier one to blend from.
  const bool first = !poses_.captured();
  poses_.Capture({position.x, position.y, position.z}, transform().rotation());
  receivedAt_ = engine::Time::timeAsDouble();
  if (first) transform().SetPosition(poses_.position());
}

void EngineEntityTransform::LateUpdate() {
  if (!poses_.captured()) return;
  const float duration = frameDuration_ > 0 ? frameDuration_ : engine::Time::fixedDeltaTime();
  const float t =
      engine::TransformInterpolation::BlendFactor(engine::Time::timeAsDouble(), receivedAt_, duration);
  transform().SetPosition(poses_.Position(t));
}

}  // namespace replication
