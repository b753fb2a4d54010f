/*
 * Pins down the order in which the engine calls a behaviour's hooks when objects are created,
 * switched, moved and destroyed. In the table-driven part a case acts on a fresh engine, recorders
 * write the hooks into a log, and the log is compared with the expected one. The later tests use
 * behaviours that change the world or throw from inside a hook. A "--" in a log is written by the
 * test itself to separate what happened before and after a step or switch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine_test_support.h"

namespace {

using engine::GameObject;
using engine_test::Recorder;
using Log = std::vector<std::string>;

// A frame too short for a fixed step, so only Update and LateUpdate show.
constexpr double kShortFrame = 0.01;

struct LifecycleCase {
  const char* name;
  // Creates the objects and steps the engine itself, since the test body does neither.
  std::function<void(engine::Engine&, Log&)> act;
  Log expected;
};

class Lifecycle : public testing::TestWithParam<LifecycleCase> {};

// The comparison runs while the engine is still alive, so the hooks fired by its destructor are
// not in the expected logs.
TEST_P(Lifecycle, HooksComeInOrder) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  engine::Engine engine;
  GetParam().act(engine, log);
  EXPECT_EQ(log, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"AddedToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate",
     [](engine::Engine& e, Log& log) {
       GameObject::Create("a").AddComponent<Recorder>(log, "a");
       log.push_back("--");
       e.Step(kShortFrame);
       e.Step(kShortFrame);
     },
     {"a.Awake", "a.OnEnable", "--", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}},
    {"AddedToInactiveObjectWaitsForActivation",
     [](engine::Engine& e, Log& log) {
       auto& go = GameObject::Create("a");
       // Switched off before the component is added; on an active object Awake and OnEnable would
       // run inside AddComponent.
       go.SetActive(false);
       go.AddComponent<Recorder>(log, "a");
       e.Step(kShortFrame);
       log.push_back("--");
       go.SetActive(true);
       e.Step(kShortFrame);
     },
     {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    {"DisabledComponentIsAwakeButNotStartedUntilEnabled",
     [](engine::Engine& e, Log& log) {
       auto& r = GameObject::Create("a").AddComponent<Recorder>(log, "a");
       // Awake and OnEnable have already run by now, so disabling logs OnDisable, and Start waits
       // for the first frame in which the behaviour is enabled.
       r.SetEnabled(false);
       e.Step(kShortFrame);
       log.push_back("--");
       r.SetEnabled(true);
       e.Step(kShortFrame);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "--", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    {"DeactivatingAParentDisablesAndReactivatingEnablesAgainWithoutSecondStart",
     [](engine::Engine& e, Log& log) {
       auto& parent = GameObject::Create("p");
       auto& child = GameObject::Create("c", &parent.transform());
       child.AddComponent<Recorder>(log, "c");
       e.Step(kShortFrame);
       log.push_back("--");
       // The child's own active flag is untouched; it stops because its parent is off. Coming back
       // brings OnEnable but no second Awake or Start.
       parent.SetActive(false);
       e.Step(kShortFrame);
       parent.SetActive(true);
       e.Step(kShortFrame);
     },
     {"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "--", "c.OnDisable", "c.OnEnable",
      "c.Update", "c.LateUpdate"}},
    {"ParentThenChildOnActivation",
     [](engine::Engine&, Log& log) {
       auto& parent = GameObject::Create("p");
       parent.SetActive(false);
       auto& child = GameObject::Create("c", &parent.transform());
       // Added before the parent's recorder to show that the hierarchy sets the order, not the
       // time of adding. The parent gets both its hooks before the child gets the first.
       child.AddComponent<Recorder>(log, "c");
       parent.AddComponent<Recorder>(log, "p");
       parent.SetActive(true);
     },
     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},
    {"MovingUnderAnInactiveParentDisables",
     [](engine::Engine&, Log& log) {
       auto& hidden = GameObject::Create("hidden");
       hidden.SetActive(false);
       auto& go = GameObject::Create("a");
       go.AddComponent<Recorder>(log, "a");
       // Reparenting takes effect at once, with no step in between: OnDisable here, and OnEnable
       // when the object goes back to the root.
       go.transform().SetParent(&hidden.transform());
       go.transform().SetParent(nullptr);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}},
    {"DestroyWaitsForTheEndOfTheFrame",
     [](engine::Engine& e, Log& log) {
       auto& go = GameObject::Create("a");
       go.AddComponent<Recorder>(log, "a");
       // Only marks the object. It still gets its Start and a full frame, and goes at the end of
       // that step, so the second step adds nothing.
       engine::Destroy(go);
       log.push_back("--");
       e.Step(kShortFrame);
       e.Step(kShortFrame);
     },
     {"a.Awake", "a.OnEnable", "--", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
    {"ObjectThatNeverWokeGetsNoOnDestroy",
     [](engine::Engine& e, Log& log) {
       auto& go = GameObject::Create("a");
       go.SetActive(false);
       go.AddComponent<Recorder>(log, "a");
       // Without an Awake there is no OnDestroy to match it, and the log stays empty.
       engine::Destroy(go);
       e.Step(kShortFrame);
     },
     {}},
    {"DestroyingOneComponentLeavesTheOthers",
     [](engine::Engine& e, Log& log) {
       auto& go = GameObject::Create("a");
       auto& first = go.AddComponent<Recorder>(log, "1");
       // Per-frame hooks are silenced on both recorders, leaving just the start and the removal of
       // the first in the log.
       go.AddComponent<Recorder>(log, "2").recordFrames = false;
       first.recordFrames = false;
       engine::Destroy(first);
       e.Step(kShortFrame);
     },
     {"1.Awake", "1.OnEnable", "2.Awake", "2.OnEnable", "1.Start", "2.Start", "1.OnDisable", "1.OnDestroy"}},
    {"FixedUpdateComesBeforeUpdate",
     [](engine::Engine& e, Log& log) {
       GameObject::Create("a").AddComponent<Recorder>(log, "a");
       // Long enough for one fixed step, unlike kShortFrame.
       e.Step(1.0 / 30);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
    {"PauseFocusAndQuitReachEnabledBehaviours",
     [](engine::Engine& e, Log& log) {
       auto& on = GameObject::Create("on").AddComponent<Recorder>(log, "on");
       auto& off = GameObject::Create("off").AddComponent<Recorder>(log, "off");
       on.recordFrames = false;
       off.SetEnabled(false);
       // Drops the set-up hooks, so the expected log starts at the first pause.
       log.clear();
       e.SetPaused(true);
       // Setting the state it already has sends no event, for pause and for focus alike.
       e.SetPaused(true);
       e.SetPaused(false);
       e.SetFocused(false);
       e.SetFocused(false);
       e.SetFocused(true);
       // Called here rather than left to the destructor, so the closing hooks reach the log before
       // it is compared. The disabled recorder misses Quit and OnDisable but gets OnDestroy,
       // because it did wake.
       e.Shutdown();
     },
     {"on.Pause(true)", "on.Pause(false)", "on.Focus(false)", "on.Focus(true)", "on.Quit", "on.OnDisable",
      "on.OnDestroy", "off.OnDestroy"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LifecycleCase>& info) { return info.param.name; });

// A hook that changes the world while the engine walks its lists.
class Spawner : public engine::Behaviour {
 public:
  explicit Spawner(Log& log) : log_(&log) {}

 protected:
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    // Awake and OnEnable run inside this call, in the middle of the engine's update pass.
    GameObject::Create("late").AddComponent<engine_test::Recorder>(*log_, "late");
    // Switches off the object whose Update is running, so the pass must cope with its list
    // changing in both directions.
    gameObject().SetActive(false);
  }

 private:
  Log* log_;
  bool spawned_ = false;
};

// The new object gets nothing more in the frame that made it, not even LateUpdate; its Start comes
// in the next step.
TEST(LifecycleEdges, ObjectMadeDuringUpdateStartsNextFrame) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  engine::Engine engine;
  GameObject::Create("s").AddComponent<Spawner>(log);
  engine.Step(kShortFrame);
  log.push_back("--");
  engine.Step(kShortFrame);
  EXPECT_EQ(log, (Log{"late.Awake", "late.OnEnable", "--", "late.Start", "late.Update", "late.LateUpdate"}));
}

// Enables another behaviour from its Start.
class Enabler : public engine::Behaviour {
 public:
  // Keeps a plain pointer, so the other behaviour must still exist when Start runs.
  explicit Enabler(engine::Behaviour& other) : other_(&other) {}

 protected:
  void Start() override { other_->SetEnabled(true); }

 private:
  engine::Behaviour* other_;
};

TEST(LifecycleEdges, BehaviourEnabledInAStartStartsBeforeItsFirstUpdate) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  engine::Engine engine;
  // Earlier in the engine's list than the one that enables it, so the pass has gone by.
  auto& earlier = GameObject::Create("e").AddComponent<Recorder>(log, "e");
  earlier.SetEnabled(false);
  // Created second, so its Start comes after the pass has skipped the disabled recorder. The
  // recorder must still get Start and then Update within this same step.
  GameObject::Create("s").AddComponent<Enabler>(earlier);
  engine.Step(kShortFrame);
  log.push_back("--");
  engine.Step(kShortFrame);
  EXPECT_EQ(log, (Log{"e.Awake", "e.OnEnable", "e.OnDisable", "e.OnEnable", "e.Start", "e.Update",
                      "e.LateUpdate", "--", "e.Update", "e.LateUpdate"}));
}

class Thrower : public engine::Behaviour {
 protected:
  void Update() override { throw engine::InvalidOperationException("boom"); }
};

// Destroys its own object at once, then throws: the log may not read the freed behaviour.
class SelfDestroyingThrower : public engine::Behaviour {
 protected:
  void Update() override {
    // Frees this behaviour while its Update is running, so nothing after this line may touch a
    // member.
    engine::DestroyImmediate(gameObject());
    throw engine::InvalidOperationException("gone");
  }
};

TEST(LifecycleEdges, HookThatDestroysItselfAndThrowsIsLoggedWithoutItsName) {
  // Declared before the engine, so the capture is still in place while the engine shuts down.
  engine_test::ConsoleCapture console;
  engine::Engine engine;
  GameObject::Create("s").AddComponent<SelfDestroyingThrower>();
  engine.Step(kShortFrame);
  // A fatal check, because the lines below would index into an empty list.
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].text, "System.InvalidOperationException: gone");
  // The object's name is gone with the object, so the context is empty; a thrower that survives is
  // logged under its name.
  EXPECT_EQ(console.lines[0].context, "");
}

TEST(LifecycleEdges, ExceptionInAHookIsLoggedAndOthersStillRun) {
  engine_test::ConsoleCapture console;
  Log log;  // outlives the engine, whose shutdown still writes to it
  engine::Engine engine;
  // Created before the recorder, so the throw comes first in the update pass and the recorder
  // shows that the pass went on.
  GameObject::Create("t").AddComponent<Thrower>();
  GameObject::Create("a").AddComponent<Recorder>(log, "a");
  engine.Step(kShortFrame);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].kind, engine::Console::Kind::Exception);
  EXPECT_EQ(console.lines[0].text, "System.InvalidOperationException: boom");
  EXPECT_EQ(console.lines[0].context, "t");
}

}  // namespace
