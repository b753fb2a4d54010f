/*
 * Checks the client camera against a hand-built camera object and player, and the blend curve of
 * SpatialFader. The camera learns of its player through the static event OnClientControlGained,
 * after which Follow moves it and advances the tint by the time passed in. A fixed zoomed-out view
 * takes precedence over the followed position and the growth size until it is switched off. The
 * tests call Follow themselves, so the timing depends on their step and not on a clock.
 */
#include "game/effects/client_camera.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/post_process_volume.h"
#include "game/effects/spatial_fader.h"
#include "game/player/player_controller_client.h"

namespace Vellgard {
namespace {

// The local player's controller on the simulated hierarchy of a player whose render rig is at `at`.
PlayerControllerClient& Player(engine::Vector3 at) {
  auto& player = engine::GameObject::Create("Player");
  auto& controller =
      engine::GameObject::Create("Simulation", &player.transform()).AddComponent<PlayerControllerClient>();
  auto& render = engine::GameObject::Create("Render", &player.transform());
  // The camera is expected at this rig and not at the Simulation child that carries the
  // controller.
  engine::GameObject::Create("Rig", &render.transform()).transform().SetPosition(at);
  return controller;
}

class ClientCameraTest : public ::testing::Test {
 protected:
  ClientCameraTest() {
    auto& go = engine::GameObject::Create("Main Camera");
    camera = &go.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
    volume = &go.AddComponent<engine::PostProcessVolume>();
    content = &engine::GameObject::Create("Content", &go.transform());
    client = &go.AddComponent<ClientCamera>();
    // AddComponent comes first and the references are filled in afterwards, so they must all be
    // set before the first Step.
    client->MainCamera = *camera;
    client->volume = *volume;
    client->content = *content;
    world.Step(1.0 / 30);
  }
  engine::PostProcessProfile& Profile() { return *volume->sharedProfile(); }

  engine::Engine world;
  engine::Camera* camera = nullptr;
  engine::PostProcessVolume* volume = nullptr;
  engine::GameObject* content = nullptr;
  ClientCamera* client = nullptr;
};

TEST_F(ClientCameraTest, FollowsTheRenderRigSizesToGrowthAndHoldsItWhileZoomedOut) {
  EXPECT_FALSE(content->activeSelf());
  // A zoom-out asked for before there is a player waits for it.
  client->EnableZoomOut(true, {0, 14, 0}, 20);
  auto& player = Player({3, 4, 0});
  // Switched on by hand, so that finding it off afterwards proves that gaining control cleared it.
  Profile().bloom.active = true;
  PlayerControllerClient::OnClientControlGained.Invoke(player);
  EXPECT_TRUE(content->activeSelf());
  EXPECT_FALSE(Profile().bloom.active) << "every effect starts off";
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 20);
  EXPECT_EQ(client->transform().position(), (engine::Vector3{0, 14, 0}));

  client->ChangeOrthographicSize(4);
  client->Follow(0.1F);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 20) << "growth does not change the fixed view";
  EXPECT_EQ(client->transform().position(), (engine::Vector3{0, 14, 0}));
  client->EnableZoomOut(false, {}, 0);
  // The size 4 asked for during the zoom-out was kept and applies as soon as the fixed view ends;
  // the position is checked after the next Follow.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 4);
  client->Follow(0.1F);
  EXPECT_EQ(client->transform().position(), (engine::Vector3{3, 4, 0}));
  EXPECT_EQ(client->OrtographicSize(), 4);
}

TEST_F(ClientCameraTest, DrunkAndMushroomEffectsAndTheTintSweep) {
  PlayerControllerClient::OnClientControlGained.Invoke(Player({0, 0, 0}));
  client->OnVisualEffectEnabled(STATUS_EFFECT_ID::Drunk);
  EXPECT_TRUE(Profile().chromaticAberration.active);
  EXPECT_TRUE(Profile().bloom.active);
  client->OnVisualEffectDisabled(STATUS_EFFECT_ID::Drunk);
  EXPECT_FALSE(Profile().chromaticAberration.active);
  EXPECT_FALSE(Profile().bloom.active);

  client->OnVisualEffectEnabled(STATUS_EFFECT_ID::MushroomHigh);
  EXPECT_TRUE(Profile().colorGrading.active);
  EXPECT_TRUE(Profile().lensDistortion.active);
  EXPECT_EQ(Profile().lensDistortion.intensity, -30);
  // From its start the tint holds 1 s at -100 twice, then sweeps up in 0.5 s and holds 1 s at +100.
  const float dt = 0.05F;
  // At 2.4 s the tint is in mid-sweep, so a value from -45 to 45 passes; by 4.3 s it is back at
  // -100.
  const struct {
    float at, tint, within;
  } checks[] = {{0.5F, -100, 0}, {1.5F, -100, 0}, {2.4F, 0, 45},
                {3.0F, 100, 0},  {3.4F, 100, 0},  {4.3F, -100, 0}};
  float now = 0;
  for (const auto& c : checks) {
    // The half step absorbs rounding in the summed time: for 0.5 s the loop runs ten steps of
    // 0.05, even if now ends slightly below 0.5.
    while (now + dt / 2 < c.at) {
      client->Follow(dt);
      now += dt;
    }
    EXPECT_NEAR(Profile().colorGrading.tint, c.tint, c.within) << c.at;
  }
  client->OnVisualEffectDisabled(STATUS_EFFECT_ID::MushroomHigh);
  EXPECT_FALSE(Profile().colorGrading.active);
  EXPECT_EQ(Profile().lensDistortion.intensity, -30);
}

TEST(SpatialFader, BlendStaysBetweenFlatAndSpatial) {
  // The blend is linear in the squared distance: (50.5 - 1) / (100 - 1) = 0.5. It is held at 0 up
  // to 1 and at 1 from 100 on.
  const struct { float sqrDistance, blend; } cases[] = {{0, 0}, {1, 0}, {50.5F, 0.5F}, {100, 1}, {10000, 1}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(SpatialFader::BlendFor(c.sqrDistance, 1, 100), c.blend) << c.sqrDistance;
}

}  // namespace
}  // namespace Vellgard
