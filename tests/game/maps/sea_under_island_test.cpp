/*
 * Checks when the sea sprite may be switched off: while the camera's whole view lies on the round
 * island. The first test feeds the geometry plain numbers; the second lets engine steps decide
 * from a real camera and a scaled collider.
 */
#include "game/maps/sea_under_island.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace Vellgard {
namespace {

// The view's far corner decides. From (4, 4) it is 3 + 2 and 3 + 4 from the centre, 8.6 in all, so
// covered; from (5, 5) it is 6 and 8, exactly 10, and touching the edge no longer counts.
TEST(SeaUnderIsland, CoveredOnlyWhileTheWholeViewIsOnTheIsland) {
  struct Case {
    engine::Vector2 eye;
    bool covered;
  };
  // A view of 4 x 8 units on a disc of radius 10 at (1, 1).
  for (const Case& c : {Case{{1, 1}, true}, Case{{4, 4}, true}, Case{{5, 5}, false}, Case{{1, 6}, true},
                        Case{{1, 7}, false}, Case{{-8, 1}, false}, Case{{30, 30}, false}})
    EXPECT_EQ(SeaUnderIsland::Covered(c.eye, 2, 4, {1, 1}, 10), c.covered) << c.eye.x << ", " << c.eye.y;
}

TEST(SeaUnderIsland, TheSeaShowsAgainAtTheShore) {
  engine::Engine world;
  auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  camera.SetOrthographicSize(4);
  auto& sea = engine::GameObject::Create("Sea");
  auto& under = sea.AddComponent<SeaUnderIsland>();
  under.sea = engine::Ref<engine::SpriteRenderer>(&sea.AddComponent<engine::SpriteRenderer>());
  auto& island = engine::GameObject::Create("Island");
  island.transform().SetLocalScale({2, 2, 1});
  auto& land = island.AddComponent<engine::CircleCollider2D>();
  land.SetRadius(15);  // 30 units in the world
  under.island = engine::Ref<engine::CircleCollider2D>(&land);

  world.Step(1.0 / 30);
  EXPECT_FALSE(under.sea->enabled()) << "the middle of the island";
  camera.transform().SetPosition({29, 0, 0});
  world.Step(1.0 / 30);
  EXPECT_TRUE(under.sea->enabled()) << "the shore";
  // A flood shrinks the island under a still camera.
  camera.transform().SetPosition({0, 0, 0});
  // The radius falls to 15 * 0.3 = 4.5 while the view reaches 4 up and down, so its corners leave
  // the island.
  island.transform().SetLocalScale({0.3F, 0.3F, 1});
  world.Step(1.0 / 30);
  EXPECT_TRUE(under.sea->enabled()) << "a flooded island";
}

}  // namespace
}  // namespace Vellgard
