/*
 * Exercises coroutine tasks that a behaviour starts and the engine resumes frame by frame.
 * StartTask runs the body up to its first suspension, and later Step calls carry it on until it
 * ends, throws or is stopped. Runner holds the task bodies, which write to a shared log so that
 * tests can see how far each one got. Probes inside some bodies count destroyed coroutine frames,
 * which shows that stopping a task also frees what it held.
 */
#include "engine/task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "engine_test_support.h"

namespace {

using engine::Task;
using engine::Time;

// Counts its own destruction, to see that a stopped task's frame (and the frames of the
// tasks it awaits) are really freed.
struct Probe {
  int* destroyed;
  ~Probe() { ++*destroyed; }
};

class Runner : public engine::Behaviour {
 public:
  std::vector<std::string> log;
  int probesDestroyed = 0;
  bool flag = false;

  Task OneFrame() {
    log.push_back("begin");
    co_await engine::NextFrame{};
    log.push_back("end");
  }
  Task WaitGame(double seconds) {
    co_await engine::WaitSeconds{seconds};
    log.push_back("end");
  }
  Task WaitReal(double seconds) {
    co_await engine::WaitSecondsRealtime{seconds};
    log.push_back("end");
  }
  Task WaitFlag() {
    // The lambda reads flag afresh at each check, so a test can change it between frames.
    co_await engine::WaitUntil{[this] { return flag; }};
    log.push_back("end");
  }
  // The name is taken by value so that the coroutine frame owns a copy. A reference would dangle
  // after the first suspension, once the caller's temporary string is gone.
  Task Ticker(std::string name) {
    // The loop never ends, so this is destroyed only when the frame itself is, which makes the
    // count proof of a stop.
    Probe probe{&probesDestroyed};
    for (;;) {
      log.push_back(name);
      co_await engine::NextFrame{};
    }
  }
  Task Inner(bool fail) {
    Probe probe{&probesDestroyed};
    log.push_back("inner begin");
    co_await engine::NextFrame{};
    if (fail) throw engine::FormatException("inner failed");
    log.push_back("inner end");
  }
  // Has no probe of its own: a count that rises when this task is stopped can only come from
  // Inner.
  Task Outer(bool innerFails, bool catchIt) {
    log.push_back("outer begin");
    try {
      co_await Inner(innerFails);
    } catch (const engine::FormatException& e) {
      // Rethrown, the exception leaves Outer as well and ends the task that was started.
      if (!catchIt) throw;
      log.push_back(std::string("caught ") + e.what());
    }
    log.push_back("outer end");
  }
  Task FailAfterOneFrame() {
    co_await engine::NextFrame{};
    throw engine::InvalidOperationException("task failed");
  }
  Task HideSelfThenWait() {
    Probe probe{&probesDestroyed};
    log.push_back("hiding");
    gameObject().SetActive(false);  // stops this very task while it runs
    log.push_back("still in the step");
    // The stop asked for above takes hold here, at the suspension, and the frame is freed without
    // going on.
    co_await engine::NextFrame{};
    log.push_back("never");
  }
};

class Tasks : public testing::Test {
 protected:
  engine::Engine engine_;
  // Needs a running engine to create its object, so it must stay declared after engine_.
  Runner& runner_ = engine::GameObject::Create("runner").AddComponent<Runner>();
  // Steps until the runner logs "end"; the number of frames taken, or -1.
  int FramesUntilEnd(double dt, int limit = 100) {
    // Steps before it looks, so the smallest result is 1, even for a task that logged its end
    // inside StartTask.
    for (int i = 1; i <= limit; ++i) {
      engine_.Step(dt);
      if (!runner_.log.empty() && runner_.log.back() == "end") return i;
    }
    return -1;
  }
};

TEST_F(Tasks, FirstStepRunsInsideStartTaskAndTheRestNextFrame) {
  engine_.Step(0.1);
  engine::TaskHandle handle = runner_.StartTask(runner_.OneFrame());
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"begin"}));
  // The handle reports a suspended task as running; it turns false in the step that finishes the
  // body.
  EXPECT_TRUE(handle.Running());
  engine_.Step(0.1);
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FALSE(handle.Running());
}

struct TimingCase {
  const char* name;
  bool realtime;
  double seconds;
  float timeScale;
  double frame;
  int frames;  // -1: never within 100 frames
};

class TaskTiming : public Tasks, public testing::WithParamInterface<TimingCase> {};

TEST_P(TaskTiming, ResumesOnTheFrameThatReachesTheWait) {
  const TimingCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  // One frame at the case's length and scale passes before the task starts, and it is not part of
  // the count.
  engine_.Step(c.frame);
  runner_.StartTask(c.realtime ? runner_.WaitReal(c.seconds) : runner_.WaitGame(c.seconds));
  EXPECT_EQ(FramesUntilEnd(c.frame), c.frames);
}

// At 0.1 a frame, 0.5 seconds take 5 frames; at half speed each frame gives 0.05 and it takes 10.
// Game time moves at most a third of a second per frame, so 1 second needs 3 frames of 0.5, while
// real time counts them in full and needs 2. At scale zero game time never gets there, which is
// the -1.
const TimingCase kTimingCases[] = {
    {"GameTime", false, 0.5, 1, 0.1, 5},
    {"GameTimeAtHalfSpeed", false, 0.5, 0.5f, 0.1, 10},
    {"GameTimeStandsStillAtScaleZero", false, 0.5, 0, 0.1, -1},
    {"RealTimeIgnoresScaleZero", true, 0.5, 0, 0.1, 5},
    {"ZeroSecondsStillWaitsOneFrame", false, 0, 1, 0.1, 1},
    {"LongFramesAdvanceGameTimeByAtMostAThird", false, 1.0, 1, 0.5, 3},
    {"LongFramesCountFullyInRealTime", true, 1.0, 1, 0.5, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, TaskTiming, testing::ValuesIn(kTimingCases),
                         [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

TEST_F(Tasks, WaitUntilGoesOnAtOnceWhenTheConditionHolds) {
  runner_.flag = true;
  runner_.StartTask(runner_.WaitFlag());
  // The condition is tested before suspending, so the task ends inside StartTask without any step.
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"end"}));
}

TEST_F(Tasks, WaitUntilChecksOncePerFrame) {
  runner_.StartTask(runner_.WaitFlag());
  engine_.Step(0.1);
  engine_.Step(0.1);
  EXPECT_TRUE(runner_.log.empty());
  runner_.flag = true;
  engine_.Step(0.1);
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"end"}));
}

TEST_F(Tasks, AwaitedTaskRunsInlineAndTheAwaiterGoesOnWhenItEnds) {
  runner_.StartTask(runner_.Outer(false, false));
  // Both bodies have begun before StartTask returns: awaiting a task runs it on the spot.
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"outer begin", "inner begin"}));
  engine_.Step(0.1);
  // One step finishes Inner and carries Outer on in the same frame; the hand-over costs no extra
  // frame.
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
  EXPECT_EQ(runner_.probesDestroyed, 1);
}

TEST_F(Tasks, ExceptionOfAnAwaitedTaskComesOutOfTheAwait) {
  engine_test::ConsoleCapture console;
  runner_.StartTask(runner_.Outer(true, true));
  engine_.Step(0.1);
  EXPECT_EQ(runner_.log,
            (std::vector<std::string>{"outer begin", "inner begin", "caught inner failed", "outer end"}));
  // A caught exception stays within the task and must not reach the console.
  EXPECT_TRUE(console.lines.empty());
}

TEST_F(Tasks, ExceptionEndsOnlyItsTaskAndIsLogged) {
  engine_test::ConsoleCapture console;
  engine::TaskHandle failing = runner_.StartTask(runner_.FailAfterOneFrame());
  engine::TaskHandle uncaught = runner_.StartTask(runner_.Outer(true, false));
  engine::TaskHandle ticker = runner_.StartTask(runner_.Ticker("tick"));
  engine_.Step(0.1);
  // The first step makes both tasks fail; the second shows that the ticker goes on regardless. It
  // logs once when started and once per step, hence 3.
  engine_.Step(0.1);
  EXPECT_FALSE(failing.Running());
  EXPECT_FALSE(uncaught.Running());
  EXPECT_TRUE(ticker.Running());
  EXPECT_EQ(std::count(runner_.log.begin(), runner_.log.end(), "tick"), 3);
  EXPECT_EQ(std::count(runner_.log.begin(), runner_.log.end(), "outer end"), 0);
  ASSERT_EQ(console.lines.size(), 2u);
  EXPECT_EQ(console.lines[0].kind, engine::Console::Kind::Exception);
  // Failures are reported in the order the tasks were started, each with the exception's type
  // name, and the context is the name of the object that ran it.
  EXPECT_EQ(console.lines[0].text, "System.InvalidOperationException: task failed");
  EXPECT_EQ(console.lines[0].context, "runner");
  EXPECT_EQ(console.lines[1].text, "System.FormatException: inner failed");
}

TEST_F(Tasks, StopTaskStopsOneAndStopAllStopsTheRestWithTheirFrames) {
  engine::TaskHandle a = runner_.StartTask(runner_.Ticker("a"));
  engine::TaskHandle b = runner_.StartTask(runner_.Ticker("b"));
  engine::TaskHandle c = runner_.StartTask(runner_.Outer(false, false));
  runner_.StopTask(a);
  engine_.Step(0.1);
  EXPECT_EQ(runner_.probesDestroyed, 2);  // a's probe, and the inner task of c ended normally
  runner_.StopAllTasks();
  EXPECT_FALSE(b.Running());
  // Only b's probe is added here: c had already ended in the step before, and its Outer frame
  // carries none.
  EXPECT_EQ(runner_.probesDestroyed, 3);
  runner_.log.clear();
  // With the log cleared, a stopped task that was still resumed would show up here.
  engine_.Step(0.1);
  EXPECT_TRUE(runner_.log.empty());
  EXPECT_FALSE(c.Running());
}

TEST_F(Tasks, StoppingAnAwaitingTaskFreesTheAwaitedOne) {
  engine::TaskHandle outer = runner_.StartTask(runner_.Outer(false, false));
  runner_.StopTask(outer);
  // The single probe belongs to Inner, so stopping the outer task has to free the awaited frame
  // too.
  EXPECT_EQ(runner_.probesDestroyed, 1);
  engine_.Step(0.1);
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"outer begin", "inner begin"}));
}

TEST_F(Tasks, DeactivatingTheObjectStopsTasksButDisablingTheComponentDoesNot) {
  engine::TaskHandle ticker = runner_.StartTask(runner_.Ticker("t"));
  runner_.SetEnabled(false);
  engine_.Step(0.1);
  EXPECT_TRUE(ticker.Running());
  runner_.gameObject().SetActive(false);
  EXPECT_FALSE(ticker.Running());
  runner_.gameObject().SetActive(true);
  engine_.Step(0.1);
  // One entry comes from the start and one from the step while the component was disabled.
  // Activating the object again does not bring the stopped task back.
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"t", "t"}));
}

TEST_F(Tasks, TaskThatDeactivatesItsOwnObjectFinishesItsStepThenStops) {
  engine::TaskHandle handle = runner_.StartTask(runner_.HideSelfThenWait());
  // The object went inactive during the first step, so the task is already over when StartTask
  // returns, and its probe has been destroyed.
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(runner_.probesDestroyed, 1);
  runner_.gameObject().SetActive(true);
  engine_.Step(0.1);
  EXPECT_EQ(runner_.log, (std::vector<std::string>{"hiding", "still in the step"}));
}

TEST_F(Tasks, DestroyedBehaviourStopsItsTasks) {
  // runner_ is a plain reference and cannot tell when its object dies, so a Ref is taken first.
  engine::Ref<Runner> runner(runner_);
  engine::TaskHandle ticker = runner_.StartTask(runner_.Ticker("t"));
  engine::Destroy(runner_.gameObject());
  engine_.Step(0.1);  // still alive during this frame
  EXPECT_FALSE(runner);
  EXPECT_FALSE(ticker.Running());
  // A leftover task would be resumed here, on a behaviour that no longer exists.
  engine_.Step(0.1);
}

TEST_F(Tasks, InactiveObjectCannotStartATask) {
  engine_test::ConsoleCapture console;
  runner_.gameObject().SetActive(false);
  engine::TaskHandle handle = runner_.StartTask(runner_.OneFrame());
  // The task is refused outright: the handle is empty and not even "begin" is logged, since
  // calling OneFrame() by itself runs none of its body.
  EXPECT_FALSE(handle);
  EXPECT_TRUE(runner_.log.empty());
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].kind, engine::Console::Kind::Error);
}

}  // namespace
