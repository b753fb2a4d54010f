/*
 * Tests the engine's main loop, its per-frame callbacks, the rule of one engine at a time, and the
 * application's command line and pause events. Frames are driven either by Run, with a manual
 * clock and a behaviour that asks to quit, or by single Step calls. Event subscriptions live in
 * tokens that the tests reset before the locals their callbacks capture go away.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/behaviour.h"
#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/time.h"
#include "engine_test_support.h"

namespace {

// Quits the application after a number of frames.
class Quitter : public engine::Behaviour {
 public:
  explicit Quitter(int frames) : frames_(frames) {}
  int quitCalls = 0;

 protected:
  void Update() override {
    // Counts down before comparing, so a start value of 31 quits during the 31st Update.
    if (--frames_ == 0) engine::Application::Quit();
  }
  void OnApplicationQuit() override { ++quitCalls; }

 private:
  int frames_;
};

TEST(Engine, RunPacesFramesAtTheTargetRateUntilQuit) {
  // With a manual clock the test can check exact paced time: 31 frames have 30 gaps of 1/30 s,
  // which makes 1.0.
  auto clock = std::make_shared<engine::ManualClock>();
  int quitting = 0;
  auto token = engine::Application::quitting.Add([&] { ++quitting; });
  {
    engine::Engine engine(nullptr, clock);
    engine::Application::SetTargetFrameRate(30);
    // The Ref turns false once its behaviour is destroyed, so it can still be tested after Run,
    // where a plain reference would dangle.
    engine::Ref<Quitter> quitter(engine::GameObject::Create("q").AddComponent<Quitter>(31));
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 31);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.0, 1e-6);  // 30 paced gaps after the first frame
    EXPECT_FALSE(quitter);                                         // destroyed on the way out
    EXPECT_EQ(quitting, 1);
  }
  EXPECT_EQ(quitting, 1);  // the destructor does not quit twice
  token.Reset();
}

TEST(Engine, PerFrameCallbacksRunAfterUpdate) {
  // Declared before the engine so that it is destroyed after it; the recorder still writes its
  // closing hooks during engine shutdown.
  std::vector<std::string> log;
  engine::Engine engine;
  auto& r = engine::GameObject::Create("r").AddComponent<engine_test::Recorder>(log, "r");
  r.recordFrames = true;
  auto token = engine::Engine::onUpdate.Add([&] { log.push_back("callback"); });
  engine.Step(0.01);
  // Dropping the token ends the subscription, so the second step logs Update and LateUpdate with
  // no callback between them.
  token.Reset();
  engine.Step(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "callback",
                                           "r.LateUpdate", "r.Update", "r.LateUpdate"}));
  log.clear();
}

TEST(Engine, OnlyOneEngineAtATime) {
  engine::Engine engine;
  EXPECT_EQ(engine::Engine::Current(), &engine);
  // The throw happens in the constructor, so `second` never exists and the first engine stays the
  // current one.
  EXPECT_THROW(engine::Engine second, engine::InvalidOperationException);
}

TEST(Application, KeepsTheCommandLineAndPauseState) {
  engine::Engine engine;
  const char* argv[] = {"vellgard", "-loggingON", "-logFilter", "+Log:NETWORK"};
  // The program name in argv[0] is kept as the first argument.
  engine::Application::SetCommandLineArgs(4, argv);
  EXPECT_EQ(engine::Application::CommandLineArgs(),
            (std::vector<std::string>{"vellgard", "-loggingON", "-logFilter", "+Log:NETWORK"}));
  std::vector<bool> heard;
  auto token = engine::Application::pauseChanged.Add([&](bool paused) { heard.push_back(paused); });
  engine.SetPaused(true);
  EXPECT_TRUE(engine::Application::isPaused());
  engine.SetPaused(false);
  token.Reset();
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(engine::Application::Platform().empty());
  EXPECT_GT(engine::Screen::width(), 0);
}

}  // namespace
