/*
 * Times circle overlap queries against a fixed random field of 2000 colliders. The colliders and
 * 1024 query centres are all drawn before the loop, so the timed part holds only the query and a
 * running hit total. Dividing that total by the iteration count gives the hits/query counter.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/box_collider_2d.h"
#include "engine/circle_collider_2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics_2d.h"

namespace {

// 2 000 static colliders (circles and turned boxes on two layers) over a 200 x 200 field, as
// a map's obstacles and ground; queries the size of a player's push-out test.
void BM_OverlapCircle2000Static(benchmark::State& state) {
  engine::Engine engine;
  // The fixed seed gives the same field and query points in each run, so timings can be compared.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-100, 100);
  std::uniform_real_distribution<float> size(0.3f, 2.0f);
  std::uniform_real_distribution<float> angle(0, 360);
  for (int i = 0; i < 2000; ++i) {
    engine::GameObject& go = engine::GameObject::Create("Obstacle");
    // Half the colliders go on layer 9, which the query's mask of 1 << 8 leaves out.
    go.SetLayer(i % 2 == 0 ? 8 : 9);
    go.transform().SetPosition({across(random), across(random)});
    if (i % 3 == 0) {
      go.transform().SetEulerAngles({0, 0, angle(random)});
      go.AddComponent<engine::BoxCollider2D>().SetSize({size(random), size(random)});
    } else {
      go.AddComponent<engine::CircleCollider2D>().SetRadius(size(random) / 2);
    }
  }
  std::vector<engine::Vector2> points;
  for (int i = 0; i < 1024; ++i) points.push_back({across(random), across(random)});
  std::size_t i = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    // The mask wraps the index, 1023 being followed by 0, and works only while the point count is
    // the power of two 1024.
    const auto hits = engine::Physics2D::OverlapCircle(points[i++ & 1023], 0.7f, 1 << 8, 3);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits/query"] =
      benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OverlapCircle2000Static)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
