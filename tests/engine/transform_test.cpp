/*
 * Checks the rotation math and the transform hierarchy: angles read back in a fixed range, world
 * values built from the parent's, and the links between parents and children. Tests that create
 * objects build an Engine first and let it live to the end of the test. Vectors are compared with
 * a small tolerance because rotations leave rounding errors.
 */
#include "engine/transform.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

struct EulerCase {
  float set;
  float readBack;
};

class EulerZ : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerZ, ReadsBackInZeroTo360) {
  engine::Engine engine;
  auto& t = GameObject::Create("t").transform();
  t.SetLocalEulerAngles({0, 0, GetParam().set});
  EXPECT_NEAR(t.localEulerAngles().z, GetParam().readBack, 1e-3);
  EXPECT_GE(t.eulerAngles().z, 0.0f);
  EXPECT_LT(t.eulerAngles().z, 360.0f);
}

// Whole turns drop out: 450 - 360 = 90, and -725 + 3 * 360 = 355. 360 itself must read as 0, since
// the range excludes its upper end.
INSTANTIATE_TEST_SUITE_P(Cases, EulerZ,
                         testing::Values(EulerCase{0, 0}, EulerCase{45, 45}, EulerCase{-90, 270},
                                         EulerCase{180, 180}, EulerCase{360, 0}, EulerCase{450, 90},
                                         EulerCase{-725, 355}));

TEST(Euler, GeneralRotationsRoundTrip) {
  for (Vector3 angles : {Vector3{10, 20, 30}, Vector3{80, 200, 300}, Vector3{350, 5, 120}}) {
    Quaternion q = Quaternion::Euler(angles);
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    // Different angle triples can describe one rotation, so the turned axes are compared and not
    // the angles.
    for (Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}})
      ExpectNear(back * axis, q * axis);
  }
}

TEST(Transform, WorldValuesComposeDownTheHierarchy) {
  engine::Engine engine;
  auto& parent = GameObject::Create("parent");
  parent.transform().SetLocalPosition({10, 0, 1});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = GameObject::Create("child", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  child.transform().SetLocalEulerAngles({0, 0, 30});

  // The child's {1, 0, 0} is scaled by 2 to {2, 0, 0}, turned by 90 degrees to {0, 2, 0}, then
  // moved by {10, 0, 1}.
  ExpectNear(child.transform().position(), {10, 2, 1});
  EXPECT_NEAR(child.transform().eulerAngles().z, 120, 1e-3);
  ExpectNear(child.transform().lossyScale(), {2, 2, 1});
  ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({3, 4, 0})), {3, 4, 0});

  // The same path backwards: minus the parent's position leaves {0, 4, 0}, turned back {4, 0, 0},
  // divided by the scale {2, 0, 0}.
  child.transform().SetPosition({10, 4, 1});
  ExpectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST(Transform, ReparentingKeepsWorldOrLocalValuesAsAsked) {
  engine::Engine engine;
  auto& a = GameObject::Create("a");
  a.transform().SetPosition({5, 5, 0});
  auto& b = GameObject::Create("b");
  b.transform().SetPosition({1, 2, 0});
  auto& c = GameObject::Create("c");
  c.transform().SetPosition({1, 2, 0});

  b.transform().SetParent(&a.transform());
  ExpectNear(b.transform().position(), {1, 2, 0});
  ExpectNear(b.transform().localPosition(), {-4, -3, 0});
  // With false the local {1, 2, 0} is kept, so the object jumps to {5 + 1, 5 + 2, 0} in the world.
  c.transform().SetParent(&a.transform(), false);
  ExpectNear(c.transform().position(), {6, 7, 0});

  EXPECT_EQ(a.transform().childCount(), 2u);
  c.transform().SetAsFirstSibling();
  EXPECT_EQ(&a.transform().GetChild(0), &c.transform());
  EXPECT_EQ(a.transform().Find("b"), &b.transform());
  EXPECT_EQ(a.transform().Find("missing"), nullptr);
  // b and c stopped being scene roots when they got a parent, which leaves a.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 1u);
}

TEST(Transform, RefusesToParentUnderItsOwnChild) {
  engine::Engine engine;
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b", &a.transform());
  // This would close a loop in the hierarchy. The call is refused and both links stay as they
  // were.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

}  // namespace
