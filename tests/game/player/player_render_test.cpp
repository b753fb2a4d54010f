#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/sprite_renderer.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_registry.h"
#include "game/player/player_render_copy_transform_interpolated.h"
#include "game/player/player_render_interpolation.h"
#include "game/player/player_render_item_sort_set.h"
#include "game/player/player_render_manager.h"
#include "game/player/player_render_template.h"

namespace Vellgard {
namespace {

std::string SpriteOf(const engine::Ref<engine::SpriteRenderer>& r) {
  return r && r->sprite() != nullptr ? r->sprite()->name() : "";
}

// A player made from the template, with the content's catalogue.
class PlayerRenderTest : public ::testing::Test {
 protected:
  PlayerRenderTest() {
    ContentLibrary::SetFolder(std::string(VELLGARD_SOURCE_DIR) + "/content");
    ItemRegistry::Unload();
    engine::GameObject::Create("items").AddComponent<ItemRegistry>().Load();
    templ = &PlayerRenderTemplate::Build(nullptr, 11);
    player = &engine::Instantiate(*templ);
    player->SetActive(true);
    world.Step(1.0 / 30);
    manager = player->GetComponentInChildren<PlayerRenderManager>();
  }
  ~PlayerRenderTest() override { ContentLibrary::SetFolder({}); }

  engine::Engine world;
  engine::GameObject* templ = nullptr;
  engine::GameObject* player = nullptr;
  PlayerRenderManager* manager = nullptr;
};

TEST_F(PlayerRenderTest, EquipmentRules) {
  ASSERT_NE(manager, nullptr);
  const struct {
    ITEM_TYPE slot;
    std::int32_t id;
    std::string head, hair, helmet, weapon, shield;
    bool hairOn, weaponOn, shieldOn;
  } steps[] = {
      // Female hair draws the female head; no hair (16) hides the hair and keeps the head.
      {ITEM_TYPE::HAIR, 9, "player_head_female", "item_hair_9", "", "", "", true, false, false},
      {ITEM_TYPE::HAIR, 16, "player_head_female", "", "", "", "", false, false, false},
      {ITEM_TYPE::HAIR, 2, "player_head_male", "item_hair_2", "", "", "", true, false, false},
      // The robe puts the hood over the helmet; a helmet changed under it shows once it is off.
      {ITEM_TYPE::HELMET, 2, "player_head_male", "item_hair_2", "item_helmet_2", "", "", true, false, false},
      {ITEM_TYPE::SHOULDERS, 13, "player_head_male", "item_hair_2", "player_hood", "", "", true, false,
       false},
      {ITEM_TYPE::HELMET, 3, "player_head_male", "item_hair_2", "player_hood", "", "", true, false, false},
      {ITEM_TYPE::SHOULDERS, 0, "player_head_male", "item_hair_2", "item_helmet_3", "", "", true, false,
       false},
      // A shield in the main hand is drawn on the shield layer, the weapon layer hidden.
      {ITEM_TYPE::MAIN_WEAPON, 40, "player_head_male", "item_hair_2", "item_helmet_3", "item_main_weapon_40",
       "", true, true, false},
      {ITEM_TYPE::MAIN_WEAPON, 11, "player_head_male", "item_hair_2", "item_helmet_3", "",
       "item_main_weapon_11", true, false, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(static_cast<int>(s.slot)) + " " + std::to_string(s.id));
    manager->OnEquipChange(s.slot, s.id);
    EXPECT_EQ(SpriteOf(manager->headRenderer), s.head);
    EXPECT_EQ(SpriteOf(manager->hairRenderer), s.hair);
    EXPECT_EQ(manager->hairRenderer->enabled(), s.hairOn);
    EXPECT_EQ(SpriteOf(manager->helmetRenderer), s.helmet);
    EXPECT_EQ(SpriteOf(manager->weaponRenderer), s.weapon);
    EXPECT_EQ(SpriteOf(manager->shieldRenderer), s.shield);
    EXPECT_EQ(manager->weaponRenderer->enabled(), s.weaponOn);
    EXPECT_EQ(manager->shieldRenderer->enabled(), s.shieldOn);
  }
  EXPECT_EQ(manager->IsFemale(), false);

  // A missing item changes nothing; a pooled object is reset completely.
  manager->OnEquipChange(ITEM_TYPE::HELMET, 999);
  EXPECT_EQ(SpriteOf(manager->helmetRenderer), "item_helmet_3");
  manager->OnEquipChange(ITEM_TYPE::SHOULDERS, 13);
  manager->ResetPlayerRenderer();
  for (const auto* layer : {&manager->helmetRenderer, &manager->hairRenderer, &manager->beardRenderer,
                            &manager->shouldersRenderer, &manager->weaponRenderer, &manager->shieldRenderer,
                            &manager->offHandWeaponRenderer, &manager->offHandShieldRenderer}) {
    EXPECT_EQ(SpriteOf(*layer), "");
  }
  EXPECT_FALSE(manager->YorrinRobeOverride());
  manager->OnEquipChange(ITEM_TYPE::HELMET, 2);
  EXPECT_EQ(SpriteOf(manager->helmetRenderer), "item_helmet_2") << "the hood went with the reset";
}

TEST_F(PlayerRenderTest, LayersGetTheirDrawingOrderAndBothRigsShareOneShape) {
  const struct {
    RENDERER_ID id;
    int order;
  } orders[] = {{RENDERER_ID::Shield, 10}, {RENDERER_ID::Helmet, 9}, {RENDERER_ID::Hair, 8},
                {RENDERER_ID::Head, 7},    {RENDERER_ID::Beard, 6},  {RENDERER_ID::Shoulders, 5},
                {RENDERER_ID::Torso, 4},   {RENDERER_ID::Weapon, 3}, {RENDERER_ID::OffHandWeapon, 2},
                {RENDERER_ID::Hitbox, 1}};
  for (const auto& o : orders) EXPECT_EQ(ItemSortSet::GetSortingOrderForRenderer(o.id), o.order);
  EXPECT_EQ(manager->helmetRenderer->sortingOrder(), 9);
  EXPECT_EQ(manager->shieldRenderer->sortingOrder(), 10);
  EXPECT_EQ(player->GetComponentsInChildren<ItemSortSet>(true).size(), 0u) << "each removes itself once set";
  EXPECT_EQ(player->GetComponentsInChildren<engine::SpriteRenderer>(true).size(), 10u);

  engine::Transform& root = player->transform();
  ASSERT_EQ(root.childCount(), 2u);
  const auto count = [](engine::Transform& t) {
    std::size_t n = 0;
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& x) {
      ++n;
      for (std::size_t i = 0; i < x.childCount(); ++i) walk(x.GetChild(i));
    };
    walk(t);
    return n;
  };
  EXPECT_EQ(count(root.GetChild(0).GetChild(0)), count(root.GetChild(1).GetChild(0)));
  EXPECT_NE(root.GetChild(1).GetChild(0).gameObject().GetComponent<PlayerRenderInterpolation>(), nullptr);
}

TEST_F(PlayerRenderTest, InterpolationBlendsBetweenTheLastTwoPosesAndNeverAcrossAReset) {
  engine::Transform& simRig = player->transform().GetChild(0).GetChild(0);
  engine::Transform& renderRig = player->transform().GetChild(1).GetChild(0);
  auto& blend = *renderRig.gameObject().GetComponent<PlayerRenderInterpolation>();
  blend.ResetFirstFrame();
  simRig.SetPosition({1, 0, 0});
  blend.CapturePose();
  blend.BlendPose(0.5F);
  EXPECT_EQ(renderRig.position(), (engine::Vector3{1, 0, 0})) << "the first capture does not slide";
  simRig.SetPosition({3, 2, 0});
  blend.CapturePose();
  const struct {
    float t;
    engine::Vector3 at;
  } frames[] = {{0, {1, 0, 0}}, {0.5F, {2, 1, 0}}, {1, {3, 2, 0}}};
  for (const auto& f : frames) {
    blend.BlendPose(f.t);
    EXPECT_NEAR(renderRig.position().x, f.at.x, 1e-5) << f.t;
    EXPECT_NEAR(renderRig.position().y, f.at.y, 1e-5) << f.t;
  }
  // A reused object: the next capture shows the new pose at once.
  blend.ResetFirstFrame();
  simRig.SetPosition({-20, 5, 0});
  blend.CapturePose();
  blend.BlendPose(0);
  EXPECT_EQ(renderRig.position(), (engine::Vector3{-20, 5, 0}));

  // A follower copies the blended rig after it has moved.
  auto& follower = engine::GameObject::Create("Label").AddComponent<CopyTransformInterpolated>();
  follower.rootTransform = renderRig;
  follower.copyScale = false;
  follower.Follow();
  EXPECT_EQ(follower.transform().position(), (engine::Vector3{-20, 5, 0}));
}

// The label, the bars and the icon slots sit over the player wherever the simulation takes
// it, upright whatever its heading.
TEST_F(PlayerRenderTest, WhatFloatsOverThePlayerTravelsWithIt) {
  engine::Transform& simulation = *player->transform().Find("Simulation");
  engine::Transform& label = *player->transform().Find("Render/Overhead/Label");
  engine::Transform& bars = *player->transform().Find("Render/Overhead/Bars");
  const engine::Vector3 labelAbove = label.position() - player->transform().position();
  simulation.SetPosition({7, -3, 0});
  simulation.SetLocalEulerAngles({0, 0, 90});
  for (int frame = 0; frame < 4; ++frame) world.Step(1.0 / 30);
  EXPECT_NEAR(label.position().x, 7 + labelAbove.x, 1e-4);
  EXPECT_NEAR(label.position().y, -3 + labelAbove.y, 1e-4);
  EXPECT_NEAR(bars.position().x, 7, 1e-4);
  EXPECT_GT(bars.position().y, -3.0F) << "the bars stay above";
  EXPECT_NEAR(label.rotation().z, 0, 1e-6);
}

}  // namespace
}  // namespace Vellgard
