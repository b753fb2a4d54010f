#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/sprite_renderer.h"
#include "game/effects/corpse_manager.h"
#include "game/effects/render_rig_root.h"
#include "game/game_settings/animation_registry.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_registry.h"
#include "game/maps/map_settings.h"
#include "game/maps/match_templates.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/player/player_active_instructions.h"
#include "game/player/player_active_inventory.h"
#include "game/player/player_controller_client.h"
#include "game/player/player_controller_proxy.h"
#include "game/player/player_pool_parts.h"
#include "game/player/player_references.h"
#include "game/player/player_render_interpolation.h"
#include "game/player/player_render_manager.h"
#include "game/player/player_render_template.h"
#include "replication/entity_behaviour.h"
#include "schema/replication_state.h"
#include "support/fake_player_parts.h"
#include "support/game_server/server_player.h"
#include "support/replicated_entity.h"

namespace Vellgard {
namespace {

// A player made from the match's template, as the entity pool makes one.
class MatchPlayerTemplateTest : public ::testing::Test {
 protected:
  MatchPlayerTemplateTest() {
    ContentLibrary::SetFolder(std::string(VELLGARD_SOURCE_DIR) + "/content");
    ItemRegistry::Unload();
    GameActionListRegistry::Unload();
    engine::GameObject::Create("items").AddComponent<ItemRegistry>().Load();
    engine::GameObject::Create("animations").AddComponent<AnimationRegistry>().Load();
    player = &engine::Instantiate(MatchTemplates::Player(nullptr, MapLayers{}));
    player->SetActive(true);
    world.Step(1.0 / 30);
  }
  ~MatchPlayerTemplateTest() override {
    // The parts let go of the entity before it goes.
    for (auto* part : player->GetComponentsInChildren<replication::EntityBehaviour>(true))
      part->SetEntity(nullptr);
    GameActionListRegistry::Unload();
    ContentLibrary::SetFolder({});
  }

  // The player as a remote one of the entity: every part on it reads the entity's state.
  PlayerControllerProxy& AttachRemote() {
    if (!remote) remote.emplace(*player, 5);
    for (auto* part : player->GetComponentsInChildren<replication::EntityBehaviour>(true))
      part->SetEntity(&remote->Entity());
    auto* proxy = player->GetComponentInChildren<PlayerControllerProxy>();
    proxy->Attached();
    return *proxy;
  }

  engine::Engine world;
  engine::GameObject* player = nullptr;
  std::optional<vellgard_test::ReplicatedEntity<ReplicationState>> remote;
};

TEST_F(MatchPlayerTemplateTest, PartsSitWhereTheControllerCameraAndPoolLookForThem) {
  auto* references = player->GetComponent<PlayerReferences>();
  ASSERT_NE(references, nullptr);
  EXPECT_NE(references->PlayerUI(), nullptr);
  EXPECT_NE(references->TemporaryObjectManager(), nullptr);
  EXPECT_NE(dynamic_cast<PlayerRenderManager*>(references->RenderManager()), nullptr);
  ASSERT_NE(references->SimulationCollider(), nullptr);
  EXPECT_FLOAT_EQ(references->SimulationCollider()->localScale().x, 0.5F);

  // Both roles on the simulated hierarchy, the pool's first child; the camera follows the
  // render rig root, which the interpolation moves.
  engine::GameObject& body = player->transform().GetChild(0).gameObject();
  auto* client = body.GetComponent<PlayerControllerClient>();
  auto* proxy = body.GetComponent<PlayerControllerProxy>();
  ASSERT_NE(client, nullptr);
  ASSERT_NE(proxy, nullptr);
  auto* instructions = player->GetComponent<PlayerActiveInstructions>();
  ASSERT_NE(instructions, nullptr);
  EXPECT_TRUE(instructions->clientController == client);
  EXPECT_TRUE(instructions->proxyController == proxy);
  engine::Transform* rig = RenderRigRoot(*player);
  ASSERT_NE(rig, nullptr);
  EXPECT_NE(rig->gameObject().GetComponent<PlayerRenderInterpolation>(), nullptr);
}

TEST_F(MatchPlayerTemplateTest, EquipmentChangesReachTheDrawnPlayer) {
  auto* inventory = player->GetComponent<PlayerActiveInventory>();
  auto* manager = player->GetComponentInChildren<PlayerRenderManager>();
  ASSERT_NE(inventory, nullptr);
  ASSERT_NE(manager, nullptr);
  inventory->OnPlayerInventoryChanged.Invoke(ITEM_TYPE::HAIR, 9);
  ASSERT_NE(manager->hairRenderer->sprite(), nullptr);
  EXPECT_EQ(manager->hairRenderer->sprite()->name(), "item_hair_9");
}

TEST_F(MatchPlayerTemplateTest, PoolTellsTheLocalPlayerByItsEnabledClientController) {
  PlayerPoolParts parts;
  auto* client = player->GetComponentInChildren<PlayerControllerClient>();
  ASSERT_NE(client, nullptr);
  const struct {
    bool enabled;
    ClientControllerState expected;
  } cases[] = {{true, ClientControllerState::Enabled}, {false, ClientControllerState::Disabled}};
  for (const auto& c : cases) {
    client->engine::Behaviour::SetEnabled(c.enabled);
    EXPECT_EQ(parts.ClientController(*player), c.expected) << c.enabled;
  }
  EXPECT_EQ(parts.ClientController(engine::GameObject::Create("Serpent")), ClientControllerState::Missing);
}

// A remote player replays the server's sword swing: the attack's clip plays on the simulated
// rig, the drawn hand follows it, and the hand is back at rest when the swing is over.
TEST_F(MatchPlayerTemplateTest, ARemotePlayersSwingMovesTheDrawnHandAndEnds) {
  auto* proxy = &AttachRemote();
  ASSERT_TRUE(proxy->IsEnabled());
  auto* animator = player->GetComponentInChildren<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(animator->runtimeAnimatorController()) << "the match's body plays the player's controller";
  engine::Transform& rig = *proxy->References()->SimulationRigTransform();
  engine::Transform& hand = *rig.Find("Torso/MainHand");
  engine::Transform& drawnHand = *RenderRigRoot(*player)->Find("Torso/MainHand");
  const float rest = hand.localEulerAngles().z;

  std::int32_t frame = 100;
  proxy->AddScheduledProxyInstruction(7, frame, 1, false);
  float widest = 0;
  for (int i = 0; i < 5; ++i) {
    proxy->ProxyStep(++frame);
    world.Step(1.0 / 30);
    const float turned = std::abs(std::remainder(hand.localEulerAngles().z - rest, 360.0F));
    widest = std::max(widest, turned);
    EXPECT_TRUE(animator->IsInState("Attack")) << i;
  }
  ASSERT_NE(animator->currentClip(), nullptr);
  EXPECT_EQ(animator->currentClip()->name, "Anim_BasicAttack");
  EXPECT_GT(widest, 30.0F) << "the hand swings";
  // A pose held for a frame is what the render rig draws.
  world.Step(1.0 / 30);
  world.Step(1.0 / 30);
  EXPECT_NEAR(drawnHand.eulerAngles().z, hand.eulerAngles().z, 0.01F);

  for (int i = 0; i < 30; ++i) proxy->ProxyStep(++frame);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(std::remainder(hand.localEulerAngles().z - rest, 360.0F), 0.0F, 1e-3F);
  EXPECT_NEAR(hand.localPosition().x, 0.3F, 1e-5F) << "the clip keeps the hand where the rig holds it";
}

// The equipment turns the weapon in the hand; a swing turns the hand, and leaves the
// weapon held as it was.
TEST_F(MatchPlayerTemplateTest, ASwingLeavesTheWeaponHeldAsTheEquipmentTurnedIt) {
  auto* proxy = &AttachRemote();
  auto* inventory = player->GetComponent<PlayerActiveInventory>();
  inventory->OnItemChanged(ITEM_TYPE::MAIN_WEAPON, 40);
  engine::Transform& weapon = *proxy->WeaponSimulationT();
  EXPECT_EQ(weapon.name(), "MainWeapon");
  const float held = weapon.localEulerAngles().z;
  std::int32_t frame = 10;
  proxy->AddScheduledProxyInstruction(3, frame, 1, false);
  for (int i = 0; i < 40; ++i) proxy->ProxyStep(++frame);
  EXPECT_FLOAT_EQ(weapon.localEulerAngles().z, held);
}

// The server's death blueprint plays the death clip on a remote player, whose end leaves a
// corpse where the player fell.
TEST_F(MatchPlayerTemplateTest, ARemotePlayersDeathPlaysToItsEndAndLeavesACorpse) {
  auto& corpsesGo = engine::GameObject::Create("Corpses");
  auto& corpses = corpsesGo.AddComponent<CorpseManager>();
  corpses.corpseTemplate = MatchTemplates::Corpse(&corpsesGo.transform());
  auto* proxy = &AttachRemote();
  auto* animator = player->GetComponentInChildren<engine::Animator>();
  world.Step(1.0 / 30);

  std::int32_t frame = 300;
  proxy->AddScheduledProxyInstruction(4, frame, GameActionListRegistry::DEATH_BLUEPRINT, false);
  for (int i = 0; i < 40; ++i) proxy->ProxyStep(++frame);
  EXPECT_TRUE(animator->IsInState("Death"));
  EXPECT_TRUE(corpses.Corpses().empty()) << "not before the clip ends";
  for (int i = 0; i < 10; ++i) proxy->ProxyStep(++frame);
  EXPECT_EQ(corpses.Corpses().size(), 1U);

  // The object taken again for another player stands up.
  AttachRemote();
  proxy->ProxyStep(++frame);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(std::remainder(
                  proxy->References()->SimulationRigTransform()->Find("Torso")->localEulerAngles().z, 360.0F),
              0.0F, 1e-3F);
}

// The game server's body of a player swings its hand with the same rig, clips and frames as
// the client draws the remote player whose swing the server started: frame by frame the
// weapon stands at the same place on both bodies.
TEST_F(MatchPlayerTemplateTest, TheServersBodySwingsTheWeaponWhereTheClientDrawsIt) {
  InventoryDbEntry outfit;
  outfit.MainWeapon = ItemRegistry::DEFAULT_MAIN_WEAPON;
  std::vector<std::int32_t> started;
  testsupport::ServerPlayer server("Ragnar", outfit, [&](std::int32_t bp) { started.push_back(bp); });
  server.Place({20, 20});
  auto* proxy = &AttachRemote();
  engine::Transform& clientWeapon = *proxy->WeaponSimulationT();
  auto offset = [](engine::Transform& weapon, engine::Vector3 body) {
    const engine::Vector3 p = weapon.position();
    return engine::Vector2{p.x - body.x, p.y - body.y};
  };

  const std::int32_t first = 200;
  float travelled = 0;
  engine::Vector2 last;
  for (std::int32_t frame = first; frame < first + 20; ++frame) {
    auto command = vellgard_test::MakeCommand(frame, true, {}, {.left = frame == first});
    server.Execute(*command);
    if (frame == first) {
      ASSERT_EQ(started.size(), 1U);
      proxy->AddScheduledProxyInstruction(9, frame, started.front(), false);
    }
    proxy->ProxyStep(frame);
    const engine::Vector2 theirs = server.WeaponPosition() - server.Position();
    const engine::Vector2 mine = offset(clientWeapon, player->transform().position());
    EXPECT_NEAR(mine.x, theirs.x, 1e-5F) << frame;
    EXPECT_NEAR(mine.y, theirs.y, 1e-5F) << frame;
    if (frame > first) travelled += (theirs - last).magnitude();
    last = theirs;
  }
  EXPECT_GT(travelled, 0.1F) << "the weapon moved with the swing";
}

}  // namespace
}  // namespace Vellgard
