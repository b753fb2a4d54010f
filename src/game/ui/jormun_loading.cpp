#include "game/ui/jormun_loading.h"

#include "engine/game_object.h"
#include "engine/quaternion.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace Vellgard {

void JormunLoading::Update() {
  if (!isRotating_) return;
  auto& t = transform();
  t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler(0, 0, kDegreesPerSecond * engine::Time::deltaTime()));
}

}  // namespace Vellgard
