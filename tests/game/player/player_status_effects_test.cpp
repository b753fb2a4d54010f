#include "game/player/player_status_effects.h"

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/player/player_active_status_effects_proxy.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

struct FakeSlot final : engine::Behaviour, IStatusEffectSlot {
  bool enabled = false;
  std::int32_t instance = -1;
  STATUS_EFFECT_ID effect = STATUS_EFFECT_ID::Unset;
  std::int32_t endFrame = 0;

  bool IsEnabled() const override { return enabled; }
  std::int32_t StatusEffectInstanceID() const override { return instance; }
  STATUS_EFFECT_ID EffectID() const override { return effect; }
  void Set(std::int32_t id, const std::string&, std::int32_t, std::int32_t end,
           std::shared_ptr<const engine::Sprite>, ui::Color, ui::Color, STATUS_EFFECT_ID e) override {
    enabled = true;
    instance = id;
    effect = e;
    endFrame = end;
  }
  void Disable() override { enabled = false; }
  void UpdateFill(std::int32_t) override {}
};

class StatusIconsTest : public ::testing::Test {
 protected:
  StatusIconsTest() {
    auto& go = engine::GameObject::Create("Render");
    icons = &go.AddComponent<PlayerStatusEffects>();
    for (auto*& slot : slots) {
      slot = &engine::GameObject::Create("Slot", &go.transform()).AddComponent<FakeSlot>();
      icons->allStatusEffectSlots.emplace_back(*slot);
    }
    proxy = &go.AddComponent<PlayerActiveStatusEffectsProxy>();
    proxy->visualEffects = *icons;
  }

  engine::Engine world;
  PlayerStatusEffects* icons = nullptr;
  PlayerActiveStatusEffectsProxy* proxy = nullptr;
  FakeSlot* slots[2] = {};
  vellgard_test::LogLines log;
};

TEST_F(StatusIconsTest, SlotsInOrderDeadTakesNoneAndExtraEffectsAreLogged) {
  icons->EnableVisualEffect(STATUS_EFFECT_ID::Dead, 1, 10, 7, true);
  EXPECT_FALSE(slots[0]->enabled);
  icons->EnableVisualEffect(STATUS_EFFECT_ID::Fire, 1, 10, 1, false);
  icons->EnableVisualEffect(STATUS_EFFECT_ID::Poison, 1, 10, 2, false);
  icons->EnableVisualEffect(STATUS_EFFECT_ID::Drunk, 1, 10, 3, false);
  EXPECT_TRUE(log.Has("Not enough status effect slots!!"));
  icons->DisableVisualEffect(1, false);
  icons->EnableVisualEffect(STATUS_EFFECT_ID::Drunk, 1, 10, 3, false);
  EXPECT_EQ(slots[0]->effect, STATUS_EFFECT_ID::Drunk) << "the freed first slot is taken again";
  icons->DisableVisualEffect(9, false);
  EXPECT_TRUE(log.Has("Effect UI missing in activeStatusEffects for 9"));
}

TEST_F(StatusIconsTest, RemotePlayersEntriesStartAndEndIconsByIndex) {
  const struct {
    int index;
    std::int32_t effect, start, end;
    bool shown;
  } steps[] = {
      {0, 1, 5, 50, true},   // fire until frame 50
      {0, 2, 6, 60, true},   // another effect without passing through 0 keeps the first icon
      {0, 0, 0, 60, true},   // cleared with start frame 0: stays
      {0, 0, 6, 60, false},  // cleared with its frames set: ends
      {1, 3, 5, -1, true},   // no end
      {2, 4, 5, 0, true},    // an endless effect as the wire carries it: its icon stays
      {3, 5, 0, 9, false},   // no start frame: nothing
      {4, 6, 5, 9, true},    // both slots taken: no icon, an error line
  };
  for (const auto& s : steps) {
    proxy->Apply(s.index, s.effect, s.start, s.end);
    EXPECT_EQ(proxy->IsShown(s.index), s.shown) << s.index << " " << s.effect;
  }
  EXPECT_EQ(slots[0]->effect, STATUS_EFFECT_ID::Drunk);
  EXPECT_EQ(slots[0]->endFrame, -1);
  EXPECT_EQ(slots[1]->effect, STATUS_EFFECT_ID::Drowning);
  EXPECT_EQ(slots[1]->endFrame, -1);
  EXPECT_EQ(log.Count("Not enough status effect slots!!"), 1);
}

}  // namespace
}  // namespace Vellgard
