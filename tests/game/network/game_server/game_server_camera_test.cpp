/*
 * Steps an engine once to start a GameServerCamera and checks that its content object, assigned
 * before that step, becomes inactive; a camera without content must then get through a step too.
 */
#include "game/network/game_server/game_server_camera.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace Vellgard {
namespace {

TEST(GameServerCamera, SwitchesItsContentOffWhenItStarts) {
  engine::Engine world;
  engine::GameObject& content = engine::GameObject::Create("content");
  auto& camera = engine::GameObject::Create("camera").AddComponent<GameServerCamera>();
  camera.content = content;
  world.Step();
  EXPECT_FALSE(content.activeSelf());

  // A camera without content starts quietly.
  engine::GameObject::Create("bare").AddComponent<GameServerCamera>();
  world.Step();
}

}  // namespace
}  // namespace Vellgard
