/*
 * Checks the life of a corpse from death to pool. CreateCorpse copies the player's look, Bleed
 * then grows the blood and shows the weapons, and the manager recycles corpses when there are too
 * many or when the flood takes the land from under them. The tests call Bleed and StepFlood by
 * hand with a fixed time step, so their loops stand in for frames.
 */
#include "game/effects/corpse_manager.h"

#include <gtest/gtest.h>

#include "engine/circle_collider_2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/physics_2d.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/effects/corpse.h"
#include "game/maps/jormungandr_island.h"
#include "game/maps/match_templates.h"
#include "game/player/player_render_manager.h"
#include "game/player/player_render_template.h"

namespace Vellgard {
namespace {

// A dead player's look, an island of radius 10 on layer 9 and the corpse manager.
class CorpseTest : public ::testing::Test {
 protected:
  CorpseTest() {
    auto& ground = engine::GameObject::Create("Island");
    ground.SetLayer(9);
    ground.AddComponent<engine::CircleCollider2D>().SetRadius(10);
    island = &ground.AddComponent<JormungandrIsland>();
    island->islandOuterTransform = ground.transform();
    auto& corpsesGo = engine::GameObject::Create("Corpses");
    corpses = &corpsesGo.AddComponent<CorpseManager>();
    // Bit 9 matches the island's layer; with another mask the land check would not find the
    // collider.
    corpses->landMask = 1 << 9;
    corpses->corpseTemplate = MatchTemplates::Corpse(&corpsesGo.transform());
    auto& player = engine::Instantiate(PlayerRenderTemplate::Build(nullptr, 11));
    player.SetActive(true);
    world.Step(1.0 / 30);
    look = player.GetComponentInChildren<PlayerRenderManager>();
  }

  engine::Engine world;
  JormungandrIsland* island = nullptr;
  CorpseManager* corpses = nullptr;
  PlayerRenderManager* look = nullptr;
};

TEST_F(CorpseTest, BloodSpreadsThenTheWeaponsAsTheyWereAtDeathEvenIfThePlayerChanged) {
  look->shieldRenderer->SetSprite(engine::Sprite::Load("item_main_weapon_11"));
  look->weaponRenderer->transform().SetPosition({4.5F, 3, 0});
  corpses->CreateCorpse(*look, {4, 3, 0});
  auto& corpse = *corpses->Corpses().back()->GetComponent<Corpse>();
  EXPECT_FLOAT_EQ(corpse.RemainsScale(), 2.0F * look->TorsoRenderer()->transform().localScale().x);
  // The player object goes back to its pool and changes before the weapons show.
  look->shieldRenderer->SetSprite(nullptr);
  look->weaponRenderer->transform().SetPosition({-50, 0, 0});

  // The cap of 60 frames, two seconds, ends the loop if the blood never reaches full size.
  for (int frame = 0; frame < 60 && corpse.Growth() < 1.0F; ++frame) corpse.Bleed(1.0F / 30);
  EXPECT_EQ(corpse.Growth(), 1.0F);
  EXPECT_EQ(corpse.mainWeapon->sprite(), nullptr) << "weapons show only after the blood";
  // Reaching full growth shows nothing yet; it takes one more Bleed to put up the weapons.
  corpse.Bleed(1.0F / 30);
  ASSERT_NE(corpse.mainWeapon->sprite(), nullptr);
  EXPECT_EQ(corpse.mainWeapon->sprite()->name(), "item_main_weapon_11") << "shield in the main hand";
  const engine::Vector3 weapon = corpse.mainWeapon->transform().position();
  EXPECT_NEAR(weapon.x, 4.5F, 1e-5F);
  EXPECT_NEAR(weapon.y, 3.0F, 1e-5F);
  EXPECT_EQ(corpse.transform().position(), (engine::Vector3{4, 3, 0}));
}

TEST_F(CorpseTest, AtMostFiftyOneAndTheFloodSendsDrownedOnesToThePool) {
  for (int i = 0; i < 51; ++i) corpses->CreateCorpse(*look, {static_cast<float>(i % 5), 0, 0});
  EXPECT_EQ(corpses->CorpseCount(), 51u);
  // Taken before the 52nd death, to recognise the same object when it moves from the front of the
  // list to the back.
  const engine::GameObject* oldest = corpses->Corpses().front().Get();
  corpses->CreateCorpse(*look, {0, 0, 0});
  EXPECT_EQ(corpses->CorpseCount(), 51u);
  EXPECT_EQ(corpses->Corpses().back().Get(), oldest) << "the 52nd death reuses the oldest";

  corpses->DestroyAllCorpses();
  corpses->CreateCorpse(*look, {2, 0, 0});
  corpses->CreateCorpse(*look, {8, 0, 0});
  // All 51 went to the pool and two came back out: 51 - 2 = 49.
  EXPECT_EQ(corpses->PoolCount(), 49u);
  for (auto& c : corpses->Corpses()) {
    auto& body = *c->GetComponent<Corpse>();
    // Bleed returns true while it has more to do, so this runs each corpse to its end.
    while (body.Bleed(0.5F)) {
    }
  }
  // Round 5 halves the island: the corpse at x = 8 is under water now.
  island->InundateIsland(5, nullptr);
  for (int frame = 0; frame < 130 && island->IsInundating(); ++frame) {
    island->StepFlood(1.0F / 30);
    // Passes transform changes on to the physics shapes, so the next flood step tests the corpses
    // against the land as it now is.
    engine::Physics2D::SyncTransforms();
  }
  ASSERT_EQ(corpses->CorpseCount(), 1u);
  EXPECT_EQ(corpses->Corpses().front()->transform().position().x, 2.0F);
  EXPECT_EQ(corpses->PoolCount(), 50u);
}

}  // namespace
}  // namespace Vellgard
