#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/sprite_renderer.h"
#include "game/effects/render_rig_root.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_registry.h"
#include "game/maps/map_settings.h"
#include "game/maps/match_templates.h"
#include "game/player/player_active_instructions.h"
#include "game/player/player_active_inventory.h"
#include "game/player/player_controller_client.h"
#include "game/player/player_controller_proxy.h"
#include "game/player/player_pool_parts.h"
#include "game/player/player_references.h"
#include "game/player/player_render_interpolation.h"
#include "game/player/player_render_manager.h"

namespace Vellgard {
namespace {

// A player made from the match's template, as the entity pool makes one.
class MatchPlayerTemplateTest : public ::testing::Test {
 protected:
  MatchPlayerTemplateTest() {
    ContentLibrary::SetFolder(std::string(VELLGARD_SOURCE_DIR) + "/content");
    ItemRegistry::Unload();
    engine::GameObject::Create("items").AddComponent<ItemRegistry>().Load();
    player = &engine::Instantiate(MatchTemplates::Player(nullptr, MapLayers{}));
    player->SetActive(true);
    world.Step(1.0 / 30);
  }
  ~MatchPlayerTemplateTest() override { ContentLibrary::SetFolder({}); }

  engine::Engine world;
  engine::GameObject* player = nullptr;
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

}  // namespace
}  // namespace Vellgard
