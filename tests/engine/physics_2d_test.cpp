/*
 * Checks 2D queries, shape geometry and trigger events against positions simple enough to work out
 * by hand. Every test makes its own Engine first, then places colliders with the Circle and Box
 * helpers or as polygons, and asks Physics2D or the colliders themselves. Queries see a collider
 * where it stood at the last sync, so a test that moves one must call SyncTransforms or step the
 * engine before it looks again. Results are compared by object name and in order, which makes the
 * nearest-first ranking part of the check.
 */
#include "engine/physics_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/box_collider_2d.h"
#include "engine/circle_collider_2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/polygon_collider_2d.h"
#include "engine/trigger_receiver.h"

namespace engine {
namespace {

// The object is moved before its collider is added. A collider moved afterwards is still found at
// its old place until the next sync, and callers query straight away.
CircleCollider2D& Circle(const char* name, Vector2 at, float radius, int layer = 0) {
  GameObject& go = GameObject::Create(name);
  go.SetLayer(layer);
  go.transform().SetPosition(at);
  auto& c = go.AddComponent<CircleCollider2D>();
  c.SetRadius(radius);
  return c;
}

// The size is given before turning: {2, 1} at 90 degrees covers 1 across and 2 up.
BoxCollider2D& Box(const char* name, Vector2 at, Vector2 size, float degrees, int layer = 0) {
  GameObject& go = GameObject::Create(name);
  go.SetLayer(layer);
  go.transform().SetPosition(at);
  go.transform().SetEulerAngles({0, 0, degrees});
  auto& b = go.AddComponent<BoxCollider2D>();
  b.SetSize(size);
  return b;
}

// Keeps the order of the query, so that comparing names also compares the ranking.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
  std::vector<std::string> names;
  for (const Collider2D* c : found) names.push_back(c->gameObject().name());
  return names;
}

// One query and the names it should give, nearest first. The mask has one bit per layer: -1 takes
// all layers, 1 << 4 just layer 4, and ~1 all but layer 0.
struct OverlapCase {
  const char* name;
  Vector2 centre;
  float radius;
  int mask;
  std::size_t maxResults;
  std::vector<std::string> found;
};

class OverlapCircleTable : public testing::TestWithParam<OverlapCase> {};

// A circle "c" of radius 1 at (0, 0); a 2 x 1 box "box" at (5, 0) turned 90 degrees (so 1
// wide, 2 high); a circle "far" at (20, 0); a circle "water" on layer 4 at (0, 3); a
// triangle "rock" at (-5, 0).
TEST_P(OverlapCircleTable, FindsNearestFirstWithinMaskAndLimit) {
  Engine engine;
  Circle("c", {0, 0}, 1);
  Box("box", {5, 0}, {2, 1}, 90);
  Circle("far", {20, 0}, 1);
  Circle("water", {0, 3}, 1, 4);
  auto& rock = GameObject::Create("rock").AddComponent<PolygonCollider2D>();
  // The object stays at the origin, so these local points are also world points.
  rock.SetPoints({{-6, -1}, {-4, -1}, {-5, 1}});
  const OverlapCase& c = GetParam();
  EXPECT_EQ(Names(Physics2D::OverlapCircle(c.centre, c.radius, c.mask, c.maxResults)), c.found);
}

// Contact is inclusive: circles of radius 1 with centres 2 apart touch and count, 2.01 apart they
// do not. In "PolygonEdge" the query also just touches, 0.5 below the rock's lower edge at y = -1.
// From (2.5, 1) the gaps to the outlines are about 1.69 to "c", 2 to "box" and 2.20 to "water",
// all within radius 3 and in the expected order. A limit of 2 must therefore drop "water", and a
// limit of 0 gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapCircleTable,
    testing::Values(OverlapCase{"CircleOverlapsCircle", {1.5f, 0}, 1, -1, 10, {"c"}},
                    OverlapCase{"TouchingCounts", {2, 0}, 1, -1, 10, {"c"}},
                    OverlapCase{"JustApartDoesNot", {2.01f, 0}, 1, -1, 10, {}},
                    // The turned box reaches 0.5 to the sides and 1 up: (6, 0) is 0.5 from it...
                    OverlapCase{"RotatedBoxIsNarrowSideways", {6, 0}, 0.49f, -1, 10, {}},
                    OverlapCase{"RotatedBoxReachedSideways", {6, 0}, 0.51f, -1, 10, {"box"}},
                    // ... and is reached 1.8 up only because it is turned.
                    OverlapCase{"RotatedBoxIsTall", {5, 1.8f}, 0.85f, -1, 10, {"box"}},
                    OverlapCase{"InsideTheBox", {5, 0}, 0.01f, -1, 10, {"box"}},
                    OverlapCase{"Polygon", {-5, 0}, 0.1f, -1, 10, {"rock"}},
                    OverlapCase{"PolygonEdge", {-5, -1.5f}, 0.5f, -1, 10, {"rock"}},
                    OverlapCase{"NearestFirst", {2.5f, 1}, 3, -1, 10, {"c", "box", "water"}},
                    OverlapCase{"MaxResultsKeepsTheNearest", {2.5f, 1}, 3, -1, 2, {"c", "box"}},
                    OverlapCase{"MaskFiltersLayers", {2.5f, 1}, 3, 1 << 4, 10, {"water"}},
                    OverlapCase{"MaskWithoutDefault", {2.5f, 1}, 3, ~1, 10, {"water"}},
                    OverlapCase{"ZeroResults", {0, 0}, 3, -1, 0, {}}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(Physics2D, ClosestPointOnEachShape) {
  Engine engine;
  auto& circle = Circle("c", {0, 0}, 2);
  auto& box = Box("box", {10, 0}, {2, 4}, 45);
  auto& poly = GameObject::Create("p").AddComponent<PolygonCollider2D>();
  poly.SetPoints({{-10, -1}, {-8, -1}, {-8, 1}, {-10, 1}});
  struct Case {
    const Collider2D* collider;
    Vector2 from, expected;
  };
  // Turned 45 degrees, the box's x axis points along (d, d) with d about 0.707. The point 5 out
  // along it is pulled back to 1, giving about (10.707, 0.707).
  const float d = std::sqrt(0.5f);  // the 45-degree box's axes
  // The polygon cases cover both kinds of nearest feature: (-5, 0) lands on the right edge at x =
  // -8, and (-12, 3) lies past both sides and lands on the corner (-10, 1).
  for (const Case& c : {Case{&circle, {4, 0}, {2, 0}}, Case{&circle, {0, -3}, {0, -2}},
                        Case{&circle, {0.5f, 0.5f}, {0.5f, 0.5f}},  // inside: itself
                        // Along the box's own x axis, out by 5: clamped to its half width 1.
                        Case{&box, {10 + 5 * d, 5 * d}, {10 + d, d}}, Case{&poly, {-5, 0}, {-8, 0}},
                        Case{&poly, {-12, 3}, {-10, 1}}}) {
    const Vector2 p = Physics2D::ClosestPoint(c.from, *c.collider);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.collider->gameObject().name();
    EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.collider->gameObject().name();
  }
}

TEST(Physics2D, DisabledInactiveAndDestroyedCollidersAreNotFound) {
  Engine engine;
  auto& a = Circle("a", {0, 0}, 1);
  auto& b = Circle("b", {0, 0}, 1);
  auto& c = Circle("c", {0, 0}, 1);
  a.SetEnabled(false);
  b.gameObject().SetActive(false);
  Destroy(c.gameObject());
  // Needed for c, whose destruction waits for the end of the frame.
  engine.Step(0.01);
  EXPECT_TRUE(Physics2D::OverlapCircle({0, 0}, 1).empty());
  // Enabling puts the collider back into queries at once, with no step or sync; b stays inactive
  // and c is gone, so the result is "a" alone.
  a.SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::OverlapCircle({0, 0}, 1)), std::vector<std::string>{"a"});
}

TEST(Physics2D, MovedCollidersAreFoundWhereTheyAreAfterASyncAndAcrossCellSizes) {
  Engine engine;
  auto& a = Circle("a", {0, 0}, 1);
  a.transform().SetPosition({30, 30});
  // Nothing has synced since the move, so the new place is still empty to queries.
  EXPECT_EQ(Physics2D::OverlapCircle({30, 30}, 0.5f).size(), 0u);
  Physics2D::SyncTransforms();
  EXPECT_EQ(Physics2D::OverlapCircle({30, 30}, 0.5f).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f).size(), 0u);
  // A collider wider than a cell is found from every cell it spans, once.
  Physics2D::SetCellSize(0.25f);
  // With cells of 0.25 the circle, 2 wide, spans about eight of them each way. This query near its
  // right edge at x = 31 must find it without another sync, so changing the cell size must not
  // lose colliders already present. The wider query after it meets the circle in many cells and
  // must report it once.
  EXPECT_EQ(Physics2D::OverlapCircle({30.9f, 30}, 0.2f).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapCircle({30, 30}, 2).size(), 1u);
}

TEST(Physics2D, ShapesOverlapEachOther) {
  Engine engine;
  auto& circle = Circle("c", {0, 0}, 1);
  // The left corner lies at about 0.893, inside the circle's reach of 1, and the right one at
  // about 2.307, past the square's left side at 2.1. The circle and the square are 1.1 apart, so
  // only the diamond links them.
  auto& diamond = Box("diamond", {1.6f, 0}, {1, 1}, 45);  // its corners reach 0.707 out
  auto& square = Box("square", {2.6f, 0}, {1, 1}, 0);
  auto& far = Box("far", {10, 0}, {1, 1}, 0);
  auto& big = GameObject::Create("big").AddComponent<PolygonCollider2D>();
  // No outlines cross here, so a test of edges alone would miss the overlap with "far".
  big.SetPoints({{5, -5}, {15, -5}, {15, 5}, {5, 5}});  // holds "far" entirely
  struct Case {
    const Collider2D* a;
    const Collider2D* b;
    bool overlap;
  };
  for (const Case& c :
       {Case{&circle, &diamond, true}, Case{&diamond, &square, true}, Case{&circle, &square, false},
        Case{&square, &far, false}, Case{&far, &big, true}, Case{&big, &square, false}}) {
    // Each pair is asked both ways round, since the answer must not depend on which shape is the
    // caller.
    EXPECT_EQ(c.a->Overlaps(*c.b), c.overlap) << c.a->gameObject().name() << " " << c.b->gameObject().name();
    EXPECT_EQ(c.b->Overlaps(*c.a), c.overlap) << c.b->gameObject().name() << " " << c.a->gameObject().name();
  }
}

// Records who was met and in what order, so repeated contacts show up as repeated names.
class TriggerLog : public Behaviour, public TriggerReceiver {
 public:
  std::vector<std::string> entered;
  void OnTriggerEnter2D(Collider2D& other) override { entered.push_back(other.gameObject().name()); }
};

TEST(Physics2D, TriggersHearEachNewContactOnceOnBothSides) {
  Engine engine;
  auto& pickup = Circle("pickup", {0, 0}, 0.5f);
  pickup.SetIsTrigger(true);
  auto& pickupLog = pickup.gameObject().AddComponent<TriggerLog>();
  auto& player = Circle("player", {5, 0}, 0.5f);
  auto& playerLog = player.gameObject().AddComponent<TriggerLog>();
  // Spans y from 2.5 to 3.5, out of the player's way until the last move.
  auto& wall = Box("wall", {0, 3}, {1, 1}, 0);  // two solid colliders never trigger
  (void)wall;

  // Two radii of 0.5 meet when the centres are at most 1 apart. At 0.8 the player enters, at 0.5
  // it is still inside and nothing new is heard, at 5 it leaves, and at 0.9 it enters again, hence
  // the counts 0, 1, 1, 1, 2.
  const std::vector<float> path = {5, 0.8f, 0.5f, 5, 0.9f};
  std::vector<std::size_t> heard;
  for (float x : path) {
    player.transform().SetPosition({x, 0});
    engine.Step(1.0 / 30);
    heard.push_back(pickupLog.entered.size());
  }
  EXPECT_EQ(heard, (std::vector<std::size_t>{0, 1, 1, 1, 2}));
  EXPECT_EQ(playerLog.entered, (std::vector<std::string>{"pickup", "pickup"}));
  // Now the player overlaps the wall and is 2.5 from the pickup. Neither the player nor the wall
  // is a trigger, so its log does not grow.
  player.transform().SetPosition({0, 2.5f});
  engine.Step(1.0 / 30);
  EXPECT_EQ(playerLog.entered.size(), 2u);
}

}  // namespace
}  // namespace engine
