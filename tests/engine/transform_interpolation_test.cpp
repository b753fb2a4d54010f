/*
 * Checks how a pose is blended between two fixed steps. The factor comes first, as the share of a
 * step that has passed, from plain times and then from a stepped engine. The later tests capture
 * poses, read the position and rotation the factor picks between them, and apply the result to a
 * transform.
 */
#include "engine/transform_interpolation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {
namespace {

TEST(TransformInterpolation, BlendFactorIsTheShareOfAStepSinceTheLastClampedToZeroAndOne) {
  struct Case {
    double frame, lastStep;
    float expected;
  };
  // With a step of 0.1, a frame at 1.05 lies 0.05 past the step at 1.0, which gives 0.5.
  // Unclamped, 1.5 would give 5 and 0.9 would give -1.
  for (const Case& c :
       {Case{1.0, 1.0, 0}, Case{1.05, 1.0, 0.5f}, Case{1.1, 1.0, 1}, Case{1.5, 1.0, 1}, Case{0.9, 1.0, 0}}) {
    EXPECT_NEAR(TransformInterpolation::BlendFactor(c.frame, c.lastStep, 0.1f), c.expected, 1e-5) << c.frame;
  }
}

TEST(TransformInterpolation, EngineBlendFactorFollowsTheLastFixedStep) {
  Engine engine;
  Time::SetFixedDeltaTime(0.125f);
  engine.Step(0.125);  // one fixed step at 0.125
  EXPECT_FLOAT_EQ(Time::fixedTime(), 0.125f);
  EXPECT_FLOAT_EQ(TransformInterpolation::BlendFactor(), 0);
  // Half of the 0.125 step is too little for another fixed step, so the last one stays at 0.125.
  engine.Step(0.0625);
  EXPECT_FLOAT_EQ(TransformInterpolation::BlendFactor(), 0.5f);
}

TEST(TransformInterpolation, PositionAndRotationAtZeroHalfAndOneAndClampedBeyond) {
  TransformInterpolation poses;
  poses.Capture({0, 0, 0}, Quaternion::Euler(0, 0, 0));
  poses.Capture({10, -4, 2}, Quaternion::Euler(0, 0, 90));
  struct Case {
    float t;
    Vector3 position;
    float angle;
  };
  for (const Case& c : {Case{0, {0, 0, 0}, 0}, Case{0.5f, {5, -2, 1}, 45}, Case{1, {10, -4, 2}, 90},
                        Case{-1, {0, 0, 0}, 0}, Case{3, {10, -4, 2}, 90}}) {
    const Vector3 p = poses.Position(c.t);
    EXPECT_NEAR(p.x, c.position.x, 1e-5) << c.t;
    EXPECT_NEAR(p.y, c.position.y, 1e-5) << c.t;
    EXPECT_NEAR(p.z, c.position.z, 1e-5) << c.t;
    const Quaternion q = poses.Rotation(c.t);
    const Quaternion e = Quaternion::Euler(0, 0, c.angle);
    // q and -q are the same rotation, so the absolute dot product is held against 1 instead of the
    // single components.
    EXPECT_NEAR(std::fabs(q.x * e.x + q.y * e.y + q.z * e.z + q.w * e.w), 1, 1e-6) << c.t;
  }
}

TEST(TransformInterpolation, SlerpTakesTheShortWayAndTheFirstCaptureDoesNotBlend) {
  // 350 degrees is -10: halfway from 10 is 0, not 180.
  const Quaternion half = Quaternion::Slerp(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350), 0.5f);
  EXPECT_NEAR(Quaternion::Angle(half, Quaternion::identity()), 0, 1e-2);

  Engine engine;
  auto& t = GameObject::Create("t").transform();
  TransformInterpolation poses;
  poses.Apply(t, 0.5f);  // nothing captured: untouched
  EXPECT_EQ(t.position(), (Vector3{0, 0, 0}));
  poses.Capture({4, 4, 0}, Quaternion::identity());
  poses.Apply(t, 0.5f);
  EXPECT_EQ(t.position(), (Vector3{4, 4, 0}));
  poses.Reset();
  // After Reset this counts as a first capture again: it fills the previous pose too, so nothing
  // blends from {4, 4, 0}.
  poses.Capture({8, 8, 0}, Quaternion::identity());
  EXPECT_EQ(poses.previousPosition(), (Vector3{8, 8, 0}));
}

}  // namespace
}  // namespace engine
