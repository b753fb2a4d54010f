#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/network/client/custom_entity_pool.h"
#include "game/services/i_player_object_parts.h"
#include "replication/engine_entity_object.h"
#include "replication/networked_behaviour.h"
#include "schema/replication_entity_ids.h"

namespace {

using Vellgard::ClientControllerState;
using Vellgard::CustomEntityPool;
using Vellgard::ReplicationEntityIds;

class EntityMarker : public replication::NetworkedBehaviour {};
class Slot : public engine::Behaviour {};

// Other players' objects: their controller is off, so they are parked when they go.
struct OtherPlayers final : Vellgard::IPlayerObjectParts {
  void ResetFirstFrame(engine::GameObject&) override {}
  void ResetPlayerRenderer(engine::GameObject&) override {}
  void ResetFirstChange(engine::GameObject&) override {}
  void ResetVisualEffects(engine::GameObject&) override {}
  ClientControllerState ClientController(const engine::GameObject&) const override {
    return ClientControllerState::Disabled;
  }
};

// A player template of the size the match's is: a body, a render holder and 60 display slots.
engine::GameObject& PlayerTemplate() {
  engine::GameObject& player = engine::GameObject::Create("ClientPlayer");
  player.AddComponent<EntityMarker>().SetEnabled(false);
  engine::GameObject& body = engine::GameObject::Create("Body", &player.transform());
  body.SetActive(false);
  engine::GameObject& render = engine::GameObject::Create("Render", &player.transform());
  engine::GameObject& rendered = engine::GameObject::Create("RenderedBody", &render.transform());
  for (int i = 0; i < 60; ++i) {
    engine::GameObject::Create("Slot" + std::to_string(i), &rendered.transform()).AddComponent<Slot>();
  }
  player.SetActive(false);
  return player;
}

// One player joining a running match and leaving it again, with the frame that follows.
void BM_PlayerJoinsAndLeaves(benchmark::State& state) {
  engine::Engine world;
  Vellgard::PlayerObjectParts::Set(std::make_shared<OtherPlayers>());
  CustomEntityPool::pool.clear();
  CustomEntityPool pool;
  pool.poolingEnabled = state.range(0) != 0;
  pool.RegisterPrefab(ReplicationEntityIds::PlayerControllerClientEntity, PlayerTemplate());
  for (auto _ : state) {
    auto object = pool.Instantiate(ReplicationEntityIds::PlayerControllerServerEntity, {}, {});
    pool.Destroy(std::move(object));
    world.Step(1.0 / 30.0);
  }
  CustomEntityPool::ResetPool();
  Vellgard::PlayerObjectParts::Reset();
}
BENCHMARK(BM_PlayerJoinsAndLeaves)->ArgName("pooled")->Arg(0)->Arg(1);

}  // namespace
