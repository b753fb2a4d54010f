/*
 * Drives a TemporaryObjectManager through throwing, destroying, fixed steps and interpolation, and
 * checks the engine objects behind it. Throw makes two engine objects under one key, a simulated
 * and a drawn one, and registers them as a unit that is destroyed together. Destruction returns
 * groups and objects to pools, so the pool tests compare addresses and counts. Interpolation needs
 * two fixed steps to have a start and an end, and scheduled disabling needs the finisher, which
 * exists once Set has been given a controller.
 */
#include "game/player/temporary_object_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/light_2d.h"
#include "engine/sprite_renderer.h"
#include "game/network/game_server/circle_hitbox.h"
#include "game/player/action_temporary_object.h"
#include "game/player/frame_finisher.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

class TemporaryObjectTest : public ::testing::Test {
 protected:
  // A registered object whose simulated object is its own source, drawn by another object.
  std::shared_ptr<ActionTemporaryObject> Throw(const std::string& key) {
    auto object = std::make_shared<ActionTemporaryObject>();
    object->Enabled = true;
    object->SimulationT = &manager.CreateTemporaryObject(key, TEMPORARY_OBJECT_TYPE::Sphere).transform();
    // With the simulated transform as its own source, a fixed step copies the object onto itself,
    // so a test can place it by hand and the step keeps that place.
    object->SimulationSourceT = object->SimulationT;
    object->RenderT = &manager.CreateTemporaryObject(key, TEMPORARY_OBJECT_TYPE::Empty).transform();
    manager.AddTemporaryObject(object);
    return object;
  }

  // Declared first so that the engine is built before the objects in it and outlives them; manager
  // comes last because it is created under the player's root.
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  vellgard_test::PlayerRig<> player;
  TemporaryObjectManager& manager = engine::GameObject::Create("Temporary", &player.root.transform())
                                        .AddComponent<TemporaryObjectManager>();
};

TEST_F(TemporaryObjectTest, ThrowsOfOneBlueprintShareAGroupPooledWithItsLastObject) {
  const std::string key = "BP:7-VisualEffect";
  auto first = Throw(key);
  auto second = Throw(key);
  auto other = Throw("BP:9-VisualEffect");
  engine::GameObject* group = manager.ActiveGroup(key);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name(), key);
  EXPECT_EQ(group->transform().childCount(), 4U);
  EXPECT_NE(manager.ActiveGroup("BP:9-VisualEffect"), group);

  manager.DestroyTemporaryObject(*first);
  EXPECT_EQ(manager.ActiveGroup(key), group);
  EXPECT_EQ(manager.PooledGroupCount(), 0U);
  manager.DestroyTemporaryObject(*second);
  EXPECT_EQ(manager.ActiveGroup(key), nullptr);
  EXPECT_EQ(manager.PooledGroupCount(), 1U);
  EXPECT_FALSE(group->activeSelf());
  // Both throws gave back two objects, 2 x 2 = 4; the throw under the other key is the one still
  // registered.
  EXPECT_EQ(manager.PooledObjectCount(), 4U);
  EXPECT_EQ(manager.ActionTemporaryObjects().size(), 1U);

  // The next group and objects come from the pools.
  auto again = Throw("BP:11-VisualEffect");
  // A pooled group is not tied to its old key. The throw also takes two of the four pooled
  // objects, which leaves 2.
  EXPECT_EQ(manager.ActiveGroup("BP:11-VisualEffect"), group);
  EXPECT_TRUE(group->activeSelf());
  EXPECT_EQ(manager.PooledObjectCount(), 2U);
  EXPECT_TRUE(again->SimulationT->gameObject().activeSelf());
}

TEST_F(TemporaryObjectTest, ReturnedObjectsComeBackUnscaledAndStripped) {
  auto object = Throw("BP:7-VisualEffect");
  engine::GameObject& simulated = object->SimulationT->gameObject();
  simulated.transform().SetLocalScale({3, 3, 1});
  simulated.AddComponent<engine::SpriteRenderer>();
  simulated.AddComponent<engine::Light2D>();
  simulated.AddComponent<CircleHitbox>();
  manager.DestroyTemporaryObject(*object);
  EXPECT_FALSE(simulated.activeSelf());
  EXPECT_EQ(simulated.transform().parent(), &manager.transform());
  auto reused = Throw("BP:7-VisualEffect");
  engine::GameObject& taken = reused->SimulationT->gameObject();
  // Two objects wait in the pool. The simulated one comes out first, and Throw asks for its
  // simulated object before the drawn one, so the addresses match.
  EXPECT_EQ(&taken, &simulated);
  EXPECT_EQ(taken.transform().localScale().x, 1.0F);
  EXPECT_EQ(taken.GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_EQ(taken.GetComponent<engine::Light2D>(), nullptr);
  EXPECT_EQ(taken.GetComponent<CircleHitbox>(), nullptr);
}

TEST_F(TemporaryObjectTest, DrawnObjectFollowsBetweenTwoFixedFrames) {
  auto object = Throw("BP:7-VisualEffect");
  object->SimulationT->SetPosition({0, 0, 0});
  // The first step records (0, 0, 0) and the second (2, 4, 0) at 90 degrees; Interpolate blends
  // between these two records.
  manager.StepFixedFrame();
  object->SimulationT->SetPosition({2, 4, 0});
  object->SimulationT->SetRotation(engine::Quaternion::Euler({0, 0, 90}));
  manager.StepFixedFrame();
  struct Case {
    float t;
    engine::Vector3 position;
    float angle;
  };
  // Halfway gives (1, 2, 0) and 45 degrees; a factor of 7 is held at the end pose and does not run
  // past it.
  for (const Case& c : {Case{0.0F, {0, 0, 0}, 0}, Case{0.5F, {1, 2, 0}, 45}, Case{1.0F, {2, 4, 0}, 90},
                        Case{7.0F, {2, 4, 0}, 90}}) {
    manager.Interpolate(c.t);
    EXPECT_NEAR(object->RenderT->position().x, c.position.x, 1e-5) << c.t;
    EXPECT_NEAR(object->RenderT->position().y, c.position.y, 1e-5) << c.t;
    EXPECT_NEAR(object->RenderT->eulerAngles().z, c.angle, 1e-3) << c.t;
  }
  // (1.05 - 1.0) / 0.1 = 0.5. The next two come to 5 and -1 and are clamped to 1 and 0.
  EXPECT_FLOAT_EQ(TemporaryObjectManager::InterpolationFactor(1.05, 1.0, 0.1), 0.5F);
  EXPECT_FLOAT_EQ(TemporaryObjectManager::InterpolationFactor(1.5, 1.0, 0.1), 1.0F);
  EXPECT_FLOAT_EQ(TemporaryObjectManager::InterpolationFactor(0.9, 1.0, 0.1), 0.0F);
}

TEST_F(TemporaryObjectTest, SimulatedObjectCopiesItsSourceShiftedInItsOwnAxes) {
  auto object = std::make_shared<ActionTemporaryObject>();
  auto& source = engine::GameObject::Create("Hand");
  source.transform().SetPosition({1, 1, 0});
  source.transform().SetRotation(engine::Quaternion::Euler({0, 0, 90}));
  object->SimulationSourceT = &source.transform();
  object->SimulationT =
      &manager.CreateTemporaryObject("BP:3-VisualEffect", TEMPORARY_OBJECT_TYPE::Empty).transform();
  // Turned by the source's 90 degrees, the shift (1, 0, 0) points along y, so the object lands at
  // (1, 1, 0) + (0, 1, 0) = (1, 2, 0).
  object->LocalShift = {1, 0, 0};
  manager.AddTemporaryObject(object);
  manager.StepFixedFrame();
  EXPECT_NEAR(object->SimulationT->position().x, 1, 1e-5);
  EXPECT_NEAR(object->SimulationT->position().y, 2, 1e-5);
}

TEST_F(TemporaryObjectTest, HitCirclesScheduledForDisableGoOffAtTheFrameEnd) {
  auto object = Throw("BP:7-VisualEffect");
  manager.AddObjectToBeDisabled(object);
  ASSERT_EQ(manager.Finisher(), nullptr) << "before Set there is no finisher";
  manager.Set(player.controller);
  ASSERT_NE(manager.Finisher(), nullptr);
  EXPECT_TRUE(manager.ActionTemporaryObjects().empty()) << "Set destroys what was registered";

  // A new throw is needed, since Set has taken the first one off the list.
  auto next = Throw("BP:7-VisualEffect");
  auto& nextHitbox = next->SimulationT->gameObject().AddComponent<CircleHitbox>();
  manager.AddObjectToBeDisabled(next);
  manager.Finisher()->FinishFrame();
  EXPECT_FALSE(nextHitbox.enabled());
  EXPECT_TRUE(manager.Finisher()->ObjectsToBeDisabled().empty());
}

TEST_F(TemporaryObjectTest, FinisherWithoutControllerLogsAndKeepsItsList) {
  auto& finisher = engine::GameObject::Create("Finisher").AddComponent<FrameFinisher>();
  finisher.OnObjectScheduledForDisable(std::make_shared<ActionTemporaryObject>());
  // Without a controller the call logs and leaves the list unprocessed, so the entry is still
  // there afterwards.
  finisher.FinishFrame();
  EXPECT_TRUE(log.Has("Controller null"));
  EXPECT_EQ(finisher.ObjectsToBeDisabled().size(), 1U);
}

}  // namespace
}  // namespace Vellgard
