/*
 * Evaluates curves at times inside and outside their keys, then checks that adding a key puts it
 * in time order. The first test runs a table of curves against a tolerance of 1e-5, and the second
 * edits one curve in place.
 */
#include "ui/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace ui {
namespace {

TEST(AnimationCurve, EvaluatesSegmentsAndHoldsEnds) {
  struct Case {
    AnimationCurve curve;
    float time;
    float expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // A curve without keys gives 0. Outside its keys a curve holds the nearest end value: the line
  // from (0, 0) to (2, 10) gives 0 at -1 and 10 at 3.
  const Case cases[] = {
      {AnimationCurve(), 0.5f, 0.0f},
      {AnimationCurve::Linear(0, 0, 2, 10), 1.0f, 5.0f},
      {AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
      {AnimationCurve::Linear(0, 0, 2, 10), -1.0f, 0.0f},
      {AnimationCurve::Linear(0, 0, 2, 10), 3.0f, 10.0f},
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // 3t^2 - 2t^3
      {AnimationCurve::Constant(0, 1, 7), 0.3f, 7.0f},
      {AnimationCurve({{1, 5, 0, inf}, {2, 9, 0, 0}}), 1.9f, 5.0f},  // stepped key
      {AnimationCurve({{2, 4, 0, 0}, {0, 0, 0, 0}, {1, 2, 2, 2}}), 1.0f, 2.0f},  // unsorted input
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
  }
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  // The result is the new key's index: 0.5 falls between the keys at 0 and 1, so it is 1.
  EXPECT_EQ(curve.AddKey({0.5f, 3, 0, 0}), 1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f);
}

}  // namespace
}  // namespace ui
