/*
 * Drives a fake engine frame by frame and checks where an object is drawn between server
 * positions. Received supplies a position, Step moves the clock, and the transform then holds the
 * blend of the last two positions.
 */
#include "replication/engine_entity_transform.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace replication {
namespace {

TEST(EngineEntityTransform, StandsBetweenTheLastTwoServerFramesByTheTimeSinceTheLatest) {
  engine::Engine engine;
  engine::Time::SetFixedDeltaTime(0.125f);
  auto& go = engine::GameObject::Create("Remote");
  auto& smooth = go.AddComponent<EngineEntityTransform>();
  smooth.Received({2, 0, 0});
  EXPECT_EQ(go.transform().position(), (engine::Vector3{2, 0, 0})) << "the first position is taken at once";

  // Puts one fixed step between the two positions. From (2,0) to (4,2), 0.03125 s is a quarter of
  // 0.125 s, giving (2.5,0.5).
  engine.Step(0.125);  // a fixed step
  smooth.Received({4, 2, 0});
  struct Frame {
    double seconds;
    float x, y;
  };
  // A quarter, a half and all of a frame after it; then clamped.
  for (const Frame& f :
       {Frame{0.03125, 2.5f, 0.5f}, Frame{0.03125, 3, 1}, Frame{0.0625, 4, 2}, Frame{0.1, 4, 2}}) {
    engine.Step(f.seconds);
    EXPECT_NEAR(go.transform().position().x, f.x, 1e-4) << engine::Time::time();
    EXPECT_NEAR(go.transform().position().y, f.y, 1e-4) << engine::Time::time();
  }

  // Without this reset the next position would be blended with (4,2).
  smooth.ResetFirstFrame();
  smooth.Received({-10, 0, 0});
  engine.Step(0.01);
  EXPECT_EQ(go.transform().position(), (engine::Vector3{-10, 0, 0})) << "a reused object does not blend";
}

}  // namespace
}  // namespace replication
