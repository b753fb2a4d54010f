#include "game/player/status_effect_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/audio/audio_manager.h"
#include "game/audio/recording_sound_output.h"
#include "game/game_settings/visual_effect_registry.h"
#include "game/player/game_actions/status_effect_game_action.h"
#include "game/player/player_entity_event_receiver.h"
#include "game/services/i_in_game_text_manager.h"
#include "game/services/i_player_status_effects.h"
#include "platform/stored_settings.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

using vellgard_test::MakeBlueprint;

class RecordedIcons final : public engine::Behaviour, public IPlayerStatusEffects {
 public:
  std::vector<std::string> calls;
  void EnableVisualEffect(STATUS_EFFECT_ID effect, std::int32_t start, std::int32_t end, std::int32_t id,
                          bool) override {
    calls.push_back("+" + std::to_string(static_cast<int>(effect)) + " " + std::to_string(start) + "-" +
                    std::to_string(end) + " #" + std::to_string(id));
  }
  void DisableVisualEffect(std::int32_t id, bool) override { calls.push_back("-#" + std::to_string(id)); }
};

class RecordedTexts final : public engine::Behaviour, public IInGameTextManager {
 public:
  std::vector<std::pair<std::string, engine::Color>> texts;
  void AddText(const std::string& text, engine::Color color) override { texts.emplace_back(text, color); }
};

// A player whose status actions run against the real manager.
class StatusEffectTest : public ::testing::Test {
 protected:
  StatusEffectTest() {
    manager.visualEffects = &icons;
    manager.igTextManager = &texts;
    player.controller.SetStatusEffects(&manager);
    manager.SetController(&player.controller);
  }

  void Start(std::int32_t frame, std::vector<GameActionWithParams> actions) {
    auto blueprint = MakeBlueprint(8, std::move(actions));
    blueprints.push_back(blueprint);
    player.controller.ActivateNewActions(frame, false, INPUT_ACTION::Unset, *blueprint, frame, 0);
  }
  void Step(std::int32_t frame) {
    player.controller.SetCmdFrame(frame);
    player.controller.ProcessActiveActions(frame, true);
    player.controller.OnAfterActionsReceived();
  }
  static GameActionWithParams Effect(std::int32_t subtype, std::int32_t start, std::int32_t end,
                                     STATUS_EFFECT_ID id) {
    return {8, GAME_ACTION_TYPE::StatusEffect, subtype, start, end, {{0, static_cast<std::int32_t>(id)}}};
  }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  vellgard_test::PlayerRig<> player;
  StatusEffectManager& manager = player.root.AddComponent<StatusEffectManager>();
  RecordedIcons& icons = player.root.AddComponent<RecordedIcons>();
  RecordedTexts& texts = player.root.AddComponent<RecordedTexts>();
  std::vector<std::shared_ptr<GameActionBlueprint>> blueprints;
};

TEST_F(StatusEffectTest, TwoActionsOfOneEffectKeepItUntilBothFinish) {
  Start(100, {Effect(1, 0, 10, STATUS_EFFECT_ID::Fire), Effect(1, 5, 20, STATUS_EFFECT_ID::Fire)});
  std::vector<std::int32_t> activeFrames;
  for (std::int32_t frame = 99; frame <= 125; ++frame) {
    Step(frame);
    if (manager.IsStatusEffectActive(STATUS_EFFECT_ID::Fire)) activeFrames.push_back(frame);
    if (frame == 107) EXPECT_EQ(manager.ActionsOf(STATUS_EFFECT_ID::Fire).size(), 2U);
  }
  ASSERT_FALSE(activeFrames.empty());
  EXPECT_EQ(activeFrames.front(), 100);
  EXPECT_EQ(activeFrames.back(), 119);
  EXPECT_EQ(activeFrames.size(), 20U);
  EXPECT_EQ(icons.calls, (std::vector<std::string>{"+1 100-110 #1", "+1 105-120 #2", "-#1", "-#2"}));
}

TEST_F(StatusEffectTest, EffectsAreIndependentAndEndlessOnesStay) {
  Start(100, {Effect(0, 0, 0, STATUS_EFFECT_ID::Drunk), Effect(1, 0, 3, STATUS_EFFECT_ID::Poison)});
  for (std::int32_t frame = 100; frame <= 110; ++frame) Step(frame);
  EXPECT_TRUE(manager.IsStatusEffectActive(STATUS_EFFECT_ID::Drunk));
  EXPECT_FALSE(manager.IsStatusEffectActive(STATUS_EFFECT_ID::Poison));
  EXPECT_FALSE(manager.IsStatusEffectActive(STATUS_EFFECT_ID::Fire));
}

TEST_F(StatusEffectTest, ResetDropsRegistrationsLatestFirstAndIdsKeepCounting) {
  Start(100, {Effect(0, 0, 0, STATUS_EFFECT_ID::Drunk), Effect(0, 0, 0, STATUS_EFFECT_ID::Fire),
              Effect(0, 0, 0, STATUS_EFFECT_ID::Fire)});
  Step(100);
  icons.calls.clear();
  manager.ResetStatusEffects();
  EXPECT_EQ(icons.calls, (std::vector<std::string>{"-#3", "-#2", "-#1"}));
  EXPECT_FALSE(manager.IsStatusEffectActive(STATUS_EFFECT_ID::Fire));
  EXPECT_EQ(player.controller.ActiveGameActions().size(), 3U) << "the actions keep running";
  EXPECT_EQ(manager.AvailableStatusEffectInstanceID(), 4);
}

TEST_F(StatusEffectTest, DisablingAnUnknownEffectLogsAndKeepsTheIcon) {
  Start(100, {Effect(0, 0, 0, STATUS_EFFECT_ID::Fire)});
  Step(100);
  auto* action = dynamic_cast<StatusEffectGameAction*>(player.controller.ActiveGameActions().front().get());
  ASSERT_NE(action, nullptr);
  icons.calls.clear();
  manager.DisableStatusEffect(static_cast<std::int32_t>(STATUS_EFFECT_ID::Poison), *action);
  EXPECT_TRUE(log.Has("Effect is missing"));
  EXPECT_TRUE(icons.calls.empty());
  EXPECT_TRUE(manager.IsStatusEffectActive(STATUS_EFFECT_ID::Fire));
}

// Hit events on a visible player, with the splash pool and the player's sounds recorded.
class HitFeedbackTest : public StatusEffectTest {
 protected:
  HitFeedbackTest() : settings(dir / "settings.db") {
    AudioManager::SetSettings(&settings);
    audio.Setup(std::make_shared<RecordingSoundOutput>(), AudioClips::Default());
    auto& splash = engine::GameObject::Create("Blood");
    splash.SetActive(false);
    effects.bleedingTemplate = &splash;
    effects.list = std::make_shared<VisualEffectListSettings>();
    effects.projectileList = std::make_shared<ProjectileListSettings>();
    player.references.playerAudioSource = source;
    manager.playerAudioSource = source;
    receiver.statusEffects = &manager;
    world.Step(1.0 / 30);
  }
  ~HitFeedbackTest() override { AudioManager::SetSettings(nullptr); }

  std::vector<float> Volumes() const {
    std::vector<float> volumes;
    for (const auto& s : sounds->Sounds()) volumes.push_back(s.volume);
    return volumes;
  }
  std::size_t ActiveSplashes() const {
    std::size_t active = 0;
    for (std::size_t i = 0; i < effects.transform().childCount(); ++i) {
      if (effects.transform().GetChild(i).gameObject().activeSelf()) ++active;
    }
    return active;
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) world.Step(1.0 / 30);
  }

  support::TempDir dir;
  platform::StoredSettings settings;
  AudioManager& audio = engine::GameObject::Create("Audio").AddComponent<AudioManager>();
  VisualEffectRegistry& effects = engine::GameObject::Create("Effects").AddComponent<VisualEffectRegistry>();
  std::shared_ptr<RecordingSoundOutput> sounds = std::make_shared<RecordingSoundOutput>();
  std::shared_ptr<AudioSource> source = std::make_shared<AudioSource>(sounds);
  PlayerEntityEventReceiver& receiver = player.root.AddComponent<PlayerEntityEventReceiver>();
};

TEST_F(HitFeedbackTest, ReactionsByEventId) {
  struct Case {
    std::int32_t eventId;
    std::vector<float> volumes;
    std::size_t splashes;
    std::size_t texts;
  };
  const std::vector<Case> cases = {
      {0, {0.5F, 0.25F}, 1, 0},  // hit
      {1, {0.5F, 0.25F}, 1, 0},  // fatal hit
      {2, {1.0F}, 0, 1},         // blocked
      {3, {}, 0, 0},
  };
  for (const Case& c : cases) {
    sounds->Clear();
    texts.texts.clear();
    receiver.OnEventID(c.eventId);
    EXPECT_EQ(Volumes(), c.volumes) << c.eventId;
    EXPECT_EQ(ActiveSplashes(), c.splashes) << c.eventId;
    EXPECT_EQ(texts.texts.size(), c.texts) << c.eventId;
    Seconds(2.1);
  }
}

TEST_F(HitFeedbackTest, BlockedHitFloatsYellowText) {
  receiver.OnShieldSuccessEvent();
  ASSERT_EQ(texts.texts.size(), 1U);
  EXPECT_EQ(texts.texts[0].first, "blocked");
  EXPECT_FLOAT_EQ(texts.texts[0].second.r, 1.0F);
  EXPECT_FLOAT_EQ(texts.texts[0].second.g, 235.0F / 255.0F);
  EXPECT_FLOAT_EQ(texts.texts[0].second.b, 4.0F / 255.0F);
}

TEST_F(HitFeedbackTest, SplashesReturnToThePoolAfterTwoSeconds) {
  receiver.OnHitEvent();
  Seconds(1);
  receiver.OnHitEvent();
  EXPECT_EQ(ActiveSplashes(), 2U) << "a second hit within 2 s takes a second splash";
  Seconds(1.1);
  EXPECT_EQ(ActiveSplashes(), 1U);
  Seconds(1);
  EXPECT_EQ(ActiveSplashes(), 0U);
  receiver.OnHitEvent();
  EXPECT_EQ(effects.transform().childCount(), 2U) << "the pooled splash is reused";
}

class HiddenPlayer final : public PlayerController {
 public:
  bool IsVisibleByClient() const override { return false; }
};

TEST_F(HitFeedbackTest, HitOnAPlayerNotVisiblePlaysSoundsWithoutSplash) {
  vellgard_test::PlayerRig<HiddenPlayer> hidden;
  auto& hiddenManager = hidden.root.AddComponent<StatusEffectManager>();
  hiddenManager.playerAudioSource = source;
  hiddenManager.SetController(&hidden.controller);
  hiddenManager.OnHitEventReceived();
  EXPECT_EQ(Volumes().size(), 2U);
  EXPECT_EQ(effects.transform().childCount(), 0U);
}

}  // namespace
}  // namespace Vellgard
