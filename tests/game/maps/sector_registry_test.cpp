/*
 * Checks the sectors that hold a map's collectables: the cell a coordinate falls in, loading from
 * a packet, picking up and random generation. List makes the packet, LoadSector replaces the
 * sector's content, and the visualizer's counts of shown and pooled objects are compared with what
 * the sector holds. The sectors are static, so the fixture resets them around each world test.
 */
#include "game/maps/sector_registry.h"

#include <gtest/gtest.h>

#include "game/network/game_server/collectable_list_packet.h"
#include "world_fixture.h"

namespace Vellgard::world_test {
namespace {

CollectableListPacket List(std::int32_t x, std::int32_t y,
                           std::vector<std::tuple<float, float, std::int32_t>> items) {
  CollectableListPacket packet;
  packet.Sector_X = x;
  packet.Sector_Y = y;
  for (auto [px, py, value] : items) {
    CollectablePacket item;
    item.X = px;
    item.Y = py;
    item.Value = value;
    packet.Items.push_back(item);
  }
  return packet;
}

// Cells are 20 wide and centred on multiples of 20. Cell 0 keeps both its ends, -10 and 10;
// further out a border goes to the cell nearer zero, so 30 is cell 1 and 30.001 is cell 2.
TEST(SectorCell, BordersBelongToTheInnerCell) {
  const struct {
    float p;
    std::int32_t cell;
  } cases[] = {{0, 0},       {10, 0},        {-10, 0},  {10.001F, 1},  {30, 1},
               {30.001F, 2}, {-10.001F, -1}, {-30, -1}, {-30.001F, -2}};
  for (const auto& c : cases) EXPECT_EQ(Sector::CellOf(c.p), c.cell) << c.p;
}

TEST_F(WorldTest, LoadDropsNegativeKindsAndAResentSectorReplacesItsObjects) {
  SectorRegistry::LoadSector(List(1, -1, {{20, -20, 0}, {21, -21, -1}, {22, -22, 4}}));
  // The pointer is kept across the later loads: a resent list refills the same sector object.
  SectorWithCollectables* sector = SectorRegistry::GetSector({1, -1});
  ASSERT_NE(sector, nullptr);
  // Kind -1 at (21, -21) is dropped, so index 1 below is the item at (22, -22).
  ASSERT_EQ(sector->collectables.size(), 2u);
  EXPECT_EQ(visualizer->ShownCount(), 2u);
  const engine::GameObject* shown = sector->collectables[1].go.Get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform().position(), (engine::Vector3{22, -22, 0}));
  // The coin's picture comes from its catalogue item.
  EXPECT_EQ(shown->GetComponentInChildren<engine::SpriteRenderer>()->sprite()->name(), "collectable_coin");

  SectorRegistry::LoadSector(List(1, -1, {{25, -25, 2}}));
  ASSERT_EQ(sector->collectables.size(), 1u);
  EXPECT_EQ(visualizer->ShownCount(), 1u);
  EXPECT_EQ(visualizer->PooledCount(), 1u);  // one of the two old objects is reused

  // A list of only negative kinds empties the sector and shows nothing.
  SectorRegistry::LoadSector(List(1, -1, {{20, -20, -1}}));
  EXPECT_TRUE(sector->collectables.empty());
  EXPECT_EQ(visualizer->ShownCount(), 0u);

  SectorRegistry::ResetClientSectors();
  visualizer->DestroyAll();
  EXPECT_EQ(SectorRegistry::GetSector({1, -1}), nullptr);
  EXPECT_TRUE(SectorRegistry::AllSectors().empty());
}

TEST_F(WorldTest, PickupRulesWithExactTouchAndRefusals) {
  FakeCollector player;
  // Centre distance = player radius + 0.29: touching picks it up; several in one step.
  SectorRegistry::LoadSector(List(0, 0, {{1.29F, 0, 0}, {0, 1.29F, 4}, {0, 3, 0}}));
  SectorWithCollectables& sector = *SectorRegistry::GetSector({0, 0});
  sector.CheckCollisions(player);
  // The two at distance 1.29 are gone after a single call; the one at 3 stays.
  ASSERT_EQ(sector.collectables.size(), 1u);
  EXPECT_EQ(sector.collectables[0].Value, 0);
  EXPECT_EQ(visualizer->ShownCount(), 1u);

  // A refused collectable stays, and its toast repeats on every step; once the effect ends
  // the next step takes it.
  const struct {
    std::int32_t kind;
    STATUS_EFFECT_ID effect;
  } refusals[] = {
      {1, STATUS_EFFECT_ID::Digesting}, {2, STATUS_EFFECT_ID::Drunk}, {3, STATUS_EFFECT_ID::MushroomHigh}};
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.kind);
    SectorRegistry::LoadSector(List(0, 0, {{0.5F, 0, r.kind}}));
    player.effects = {r.effect};
    // Two steps under the effect show that the first refusal does not use the collectable up.
    sector.CheckCollisions(player);
    sector.CheckCollisions(player);
    EXPECT_EQ(sector.collectables.size(), 1u);
    player.effects.clear();
    sector.CheckCollisions(player);
    EXPECT_TRUE(sector.collectables.empty());
  }

  // A kind outside 0..4 is never picked up.
  SectorRegistry::LoadSector(List(0, 0, {{0.5F, 0, 9}}));
  sector.CheckCollisions(player);
  EXPECT_EQ(sector.collectables.size(), 1u);
  EXPECT_EQ(log.Count("Invalid collect"), 1);
}

TEST_F(WorldTest, GeneratorKeepsItsCollectablesInsideTheSectorAndApart) {
  SectorRegistry::SeedRandom(7);
  SectorWithCollectables& sector = SectorRegistry::CreateSector({2, -1});
  EXPECT_EQ(sector.NextPossibleRefresh, SectorRegistry::REFRESH_FREQUENCY_FRAMES);
  SectorRegistry::GenerateCollectibles(sector, 20);
  ASSERT_FALSE(sector.collectables.empty());
  // 20 is an upper limit: the generator may place fewer.
  EXPECT_LE(sector.collectables.size(), 20u);
  for (std::size_t i = 0; i < sector.collectables.size(); ++i) {
    const auto& c = sector.collectables[i];
    // Cell (2, -1) is centred on (40, -20) and reaches 10 each way. A collectable stays 0.29
    // inside the border, which gives 30.29 to 49.71 in x and -29.71 to -10.29 in y; 0.001 allows
    // for float rounding.
    EXPECT_GE(c.X, 30.29F - 0.001F);
    EXPECT_LE(c.X, 49.71F + 0.001F);
    EXPECT_GE(c.Y, -29.71F - 0.001F);
    EXPECT_LE(c.Y, -10.29F + 0.001F);
    EXPECT_GE(c.Value, 0);
    EXPECT_LE(c.Value, 4);
    for (std::size_t j = 0; j < i; ++j) {
      const auto& o = sector.collectables[j];
      // 4.1209 is 2.03 squared, so no root is needed. With j below i, a pair is compared once.
      EXPECT_GT((c.X - o.X) * (c.X - o.X) + (c.Y - o.Y) * (c.Y - o.Y), 4.1209F);
    }
  }
}

}  // namespace
}  // namespace Vellgard::world_test
