/*
 * Checks that adding the component activates the objects it was given, even when one of them has
 * been destroyed.
 */
#include "tessel/utils/vx_auto_enabler.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"

namespace {

TEST(VxAutoEnabler, ActivatesItsObjectsWhenItWakesUp) {
  engine::Engine world;
  engine::GameObject& panel = engine::GameObject::Create("panel");
  panel.SetActive(false);
  engine::GameObject& gone = engine::GameObject::Create("gone");
  // Taken while the object is alive, then left stale; it comes first in the list, so it must be
  // skipped to reach the panel.
  engine::Ref<engine::GameObject> goneRef(&gone);
  engine::DestroyImmediate(gone);

  engine::GameObject::Create("enabler").AddComponent<Tessel::Utils::VxAutoEnabler>(
      std::vector<engine::Ref<engine::GameObject>>{goneRef, &panel});
  EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
