/*
 * Times a frame in which one local player and fifty remote ones step actions that are already
 * running. The rigs and their actions are set up once, and their state carries over from one
 * iteration to the next. The loop advances a single frame number and hands it to everyone: the
 * local rig takes it inside a command, the remote rigs through a series of separate calls.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/circle_collider_2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics_2d.h"
#include "support/fake_player_parts.h"

namespace {

using Vellgard::GAME_ACTION_TYPE;
using Vellgard::GameActionWithParams;
using Vellgard::INPUT_ACTION;

// Given to every action in both blueprints. At 16,777,216 it lies far beyond the frame numbers a
// run is likely to reach, so the workload should not shrink as frames pass.
constexpr std::int32_t kLong = 1 << 24;

// One match frame: the local player's command step with 8 running actions (movement and
// stamina among them, obstacles near by) and 50 remote players each stepping its running
// actions, finishing pass, sector and pickups.
void BM_MatchFrameLocalPlus50Remote(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 200; ++i) {
    engine::GameObject& rock = engine::GameObject::Create("Rock");
    rock.SetLayer(8);
    // Lays a grid of 20 columns and 10 rows, 10 units apart: rock 0 stands at (-100, -50) and rock
    // 199 at (90, 40).
    rock.transform().SetPosition({static_cast<float>(i % 20) * 10 - 100, static_cast<float>(i / 20) * 10 - 50, 0});
    rock.AddComponent<engine::CircleCollider2D>().SetRadius(1.0F);
  }
  // The loop never steps the engine, so the placed rocks are handed to physics here, once, before
  // the players' first step.
  engine::Physics2D::SyncTransforms();

  auto local = std::make_unique<vellgard_test::PlayerRig<>>();
  // This bit must match the layer given to the rocks above, or the local player's obstacle tests
  // would pass them by.
  local->references.obstacleMask = 1 << 8;
  local->controller.SetMapSize(100);
  auto eight = vellgard_test::MakeBlueprint(
      1, {{1, GAME_ACTION_TYPE::Animation, 0, 0, kLong, {{0, 1}}},
          {1, GAME_ACTION_TYPE::Hitbox, 0, 0, kLong, {{0, 0}}},
          {1, GAME_ACTION_TYPE::Hitbox, 0, 0, kLong, {{0, 1}}},
          {1, GAME_ACTION_TYPE::Movement, 0, 0, kLong, {}, {{0, 1.2F}}},
          {1, GAME_ACTION_TYPE::Movement, 0, 0, kLong, {}, {{0, 0.9F}}},
          {1, GAME_ACTION_TYPE::Resource, 0, 0, kLong, {{0, 0}}},
          {1, GAME_ACTION_TYPE::StatusEffect, 0, 0, kLong, {{0, 3}}},
          {1, GAME_ACTION_TYPE::VisualEffect, 0, 0, kLong, {{0, 0}}, {{0, 0.5F}, {1, 0.2F}, {2, 0.0F}}}});
  local->controller.ActivateNewActions(1, false, INPUT_ACTION::Attack, *eight, 1, 0);

  auto two = vellgard_test::MakeBlueprint(1, {{1, GAME_ACTION_TYPE::Animation, 0, 0, kLong, {{0, 1}}},
                                              {1, GAME_ACTION_TYPE::Hitbox, 0, 0, kLong, {{0, 0}}}});
  std::vector<std::unique_ptr<vellgard_test::PlayerRig<>>> remotes;
  for (int i = 0; i < 50; ++i) {
    auto remote = std::make_unique<vellgard_test::PlayerRig<>>();
    remote->controller.SetControllerType(Vellgard::ControllerType::Proxy);
    remote->root.transform().SetPosition({static_cast<float>(i) - 25, 5, 0});
    remote->controller.ActivateNewActions(1, false, INPUT_ACTION::Unset, *two, 1, 0);
    remotes.push_back(std::move(remote));
  }

  std::int32_t frame = 2;
  float turn = 0;
  for (auto _ : state) {
    // The direction is a unit vector that turns 0.01 radians a frame, a full circle in about 628
    // frames, so the player keeps changing course instead of walking straight off the field.
    turn += 0.01F;
    auto command = vellgard_test::MakeCommand(frame, true, {std::cos(turn), std::sin(turn)});
    local->controller.ExecuteCommand(*command, false);
    for (auto& remote : remotes) {
      Vellgard::PlayerController& c = remote->controller;
      // The frame number is set before anything that may read it, and waiting instructions run
      // before the scheduled ones are cleared and the actions execute.
      c.SetCmdFrame(frame);
      c.RunWaitingInstructions();
      c.ClearScheduledInstructions();
      c.ExecuteActions(frame, true, INPUT_ACTION::Unset);
      c.OnAfterActionsReceived();
      c.UpdateSector();
      c.CheckPickups();
    }
    ++frame;
    benchmark::DoNotOptimize(command.get());
  }
}
BENCHMARK(BM_MatchFrameLocalPlus50Remote)->Unit(benchmark::kMicrosecond);

}  // namespace
