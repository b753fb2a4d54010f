/*
 * Checks how the animator moves through states, fires clip events and poses objects, and how clip
 * and controller files are read and refused. The fixtures write JSON into a temporary folder, load
 * it by name through AnimationAssets and step the animator by hand, so that each time in a test is
 * exact. AnimatorTest judges by the events an EventLog on the same object records, ClipPose by the
 * transforms and renderers the curves drive. The last tests load broken files and compare the
 * whole error text.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "animation_test_support.h"
#include "engine/engine.h"
#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine_test_support.h"

namespace engine {
namespace {

// Writes down the events it hears; "Unhandled" is not its.
class EventLog : public Behaviour, public AnimationEventReceiver {
 public:
  std::vector<std::string> heard;
  // Grows together with heard, but the tests clear only heard between steps, so this one keeps the
  // events of the whole test.
  std::vector<AnimationEvent> events;

  bool OnAnimationEvent(const AnimationEvent& event) override {
    // False tells the animator that this receiver did not take the event. With no other receiver
    // on the object, that leads to the warning which the test of unhandled names counts.
    if (event.functionName == "Unhandled") return false;
    heard.push_back(event.functionName);
    events.push_back(event);
    return true;
  }
};

// The order under "anyState" matters little while one flag is set, but Death stays set in the
// DeathThenAttack case. Attack is still reached there because the Death entry lacks
// canTransitionToSelf and so does not apply while in Death. Death has no transitions of its own,
// so only an any-state entry or a direct Play leads out of it.
constexpr const char* kPlayerController = R"({
  "parameters": [
    {"name": "Attack1", "type": "bool"}, {"name": "Death", "type": "bool"},
    {"name": "IsMoving", "type": "float"}, {"name": "Hit", "type": "trigger"}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "Idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "IsMoving", "mode": "greater", "value": 0.5}]}]},
    {"name": "Walk", "clip": "Walk", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "IsMoving", "mode": "less", "value": 0.5}]}]},
    {"name": "Attack", "clip": "BasicAttack", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Hurt", "clip": "Hurt", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Death", "clip": "Death"}
  ],
  "anyState": [
    {"to": "Death", "conditions": [{"parameter": "Death", "mode": "true"}]},
    {"to": "Attack", "conditions": [{"parameter": "Attack1", "mode": "true"}], "canTransitionToSelf": true},
    {"to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "true"}]}
  ]
})";

class AnimatorTest : public testing::Test {
 protected:
  // The loader already exists when this body runs, but files are read when asked for by name, so
  // they need only be written before the Controller call below.
  AnimatorTest() {
    // The later event is listed first on purpose: the tests expect Idle0 before IdleHalf, so
    // events must fire by time and not by their place in the file.
    folder.Clip("Idle", R"({"length": 1, "loop": true, "events": [
      {"time": 0.5, "function": "IdleHalf"}, {"time": 0, "function": "Idle0"}]})");
    folder.Clip("Walk", R"({"length": 1, "loop": true})");
    folder.Clip("BasicAttack", R"({"length": 0.5, "events": [
      {"time": 0, "function": "AttackStart"}, {"time": 0.5, "function": "AttackEnd"}]})");
    folder.Clip("Sword", R"({"length": 0.5, "events": [{"time": 0.25, "function": "Swing"}]})");
    folder.Clip("SwordMirrored",
                R"({"length": 0.5, "events": [{"time": 0.25, "function": "SwingMirrored"}]})");
    folder.Clip("Hurt", R"({"length": 0.2, "events": [{"time": 0, "function": "Ouch"}]})");
    folder.Clip("Death", R"({"length": 1, "events": [{"time": 0, "function": "Died"}]})");
    folder.Controller("Player", kPlayerController);
    animator.SetController(assets.Controller("Player"));
    // Manual mode keeps engine frames from moving the animator; time passes only through the
    // Update calls of a test.
    animator.SetUpdateMode(Animator::UpdateMode::Manual);
  }

  // The order of these members is the order of construction: the folder must exist before the
  // loader made from it, and the rig before the components added to it. Destruction runs
  // backwards, so the engine goes last.
  Engine engine;
  engine_test::AnimationFolder folder;
  AnimationAssets assets = folder.Assets();
  GameObject& rig = GameObject::Create("Rig");
  EventLog& log = rig.AddComponent<EventLog>();
  Animator& animator = rig.AddComponent<Animator>();
};

// One update of a timing case: set changes parameters first, then dt seconds pass. The state is
// the one expected after the update, and events lists exactly what this step alone must fire, in
// order.
struct Step {
  std::function<void(Animator&)> set;
  float dt;
  const char* state;
  std::vector<std::string> events;
};

// The steps run on one animator, so state, time and parameters carry over: a flag set in one step
// stays set until a later step clears it.
struct TimingCase {
  const char* name;
  std::vector<Step> steps;
};

// Stands in where a step changes no parameter; calling an empty std::function would throw instead.
void Nothing(Animator&) {}

// AnimatorTest is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnimatorTiming : public AnimatorTest, public testing::WithParamInterface<TimingCase> {};

TEST_P(AnimatorTiming, StatesAndEventsFollowEachUpdate) {
  int i = 0;
  for (const Step& step : GetParam().steps) {
    // Cleared before the setter runs, so that each step is compared with its own events only.
    log.heard.clear();
    step.set(animator);
    animator.Update(step.dt);
    EXPECT_TRUE(animator.IsInState(step.state)) << "step " << i << " in " << animator.currentState()->name;
    EXPECT_EQ(log.heard, step.events) << "step " << i;
    ++i;
  }
}

// The cases are built before any fixture exists, so the call is kept in a lambda and made later on
// the animator of the running test. It copies the pointer, not the text, so name must outlive it,
// as a literal does.
auto Bool(const char* name, bool v) {
  return [=](Animator& a) { a.SetBool(name, v); };
}
auto Float(const char* name, float v) {
  return [=](Animator& a) { a.SetFloat(name, v); };
}

// Worked example for the long step: 2.1 seconds of the one-second Idle clip cross the times 0,
// 0.5, 1, 1.5 and 2, which gives five events. In the cases that enter another state at once, Idle0
// comes first because Idle still plays its start before the transition is taken. Case names become
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorTiming,
    testing::Values(
        // An event exactly at a step's end fires in that step and not again; looping clips
        // repeat their events each pass, the start event at the pass boundary.
        TimingCase{"FrameBoundaries",
                   {{Nothing, 0.25f, "Idle", {"Idle0"}},
                    {Nothing, 0.25f, "Idle", {"IdleHalf"}},
                    {Nothing, 0.25f, "Idle", {}},
                    {Nothing, 0.25f, "Idle", {"Idle0"}}}},
        TimingCase{"LongStepFiresEveryPassInOrder",
                   {{Nothing, 2.1f, "Idle", {"Idle0", "IdleHalf", "Idle0", "IdleHalf", "Idle0"}}}},
        // Entered in the update that sees the flag; its end event fires before the exit
        // transition enters the next state.
        TimingCase{"AttackEndsAtClipEnd",
                   {{Bool("Attack1", true), 0.1f, "Attack", {"Idle0", "AttackStart"}},
                    {Bool("Attack1", false), 0.25f, "Attack", {}},
                    {Nothing, 0.25f, "Idle", {"AttackEnd", "Idle0"}}}},
        TimingCase{"AttackRestartsWhileAttacking",
                   {{Bool("Attack1", true), 0.1f, "Attack", {"Idle0", "AttackStart"}},
                    {Nothing, 0.1f, "Attack", {"AttackStart"}}}},
        // Death does not re-enter itself; an attack still goes through afterwards.
        TimingCase{"DeathThenAttack",
                   {{Bool("Death", true), 0.1f, "Death", {"Idle0", "Died"}},
                    {Nothing, 0.1f, "Death", {}},
                    {Bool("Attack1", true), 0.1f, "Attack", {"AttackStart"}}}},
        // The trigger is used up by the transition it fired, so Hurt does not come back.
        TimingCase{"TriggerIsUsedUp",
                   {{[](Animator& a) { a.SetTrigger("Hit"); }, 0.05f, "Hurt", {"Idle0", "Ouch"}},
                    {Nothing, 0.25f, "Idle", {"Idle0"}},
                    {Nothing, 0.1f, "Idle", {}}}},
        TimingCase{"FloatThresholdsAreStrict",
                   {{Float("IsMoving", 1), 0.1f, "Walk", {"Idle0"}},
                    {Float("IsMoving", 0.5f), 0.1f, "Walk", {}},
                    {Float("IsMoving", 0), 0.1f, "Idle", {"Idle0"}}}}),
    [](const testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// The override swaps the clip behind the BasicAttack slot while the state machine stays the same.
// The mirrored clip plays only when mirroring is asked for and that clip exists; with a null
// mirrored clip the plain Sword is used, and without mirroring the mirrored clip is ignored.
TEST_F(AnimatorTest, OverrideSlotReplacesTheAttackClipAndFallsBackFromMissingMirroredClips) {
  struct Case {
    bool mirroredExists;
    bool mirrored;
    const char* heard;
  };
  for (const Case& c :
       {Case{true, true, "SwingMirrored"}, Case{false, true, "Swing"}, Case{true, false, "Swing"}}) {
    auto overrides = std::make_shared<AnimatorOverrideController>(animator.runtimeAnimatorController());
    overrides->Set("BasicAttack", assets.Clip("Sword"),
                   c.mirroredExists ? assets.Clip("SwordMirrored") : nullptr, c.mirrored);
    // Later rounds begin in the Attack state left by the round before, so the controller and the
    // new override are set again before the attack is started.
    animator.SetController(assets.Controller("Player"));
    animator.SetOverrideController(overrides);
    animator.SetBool("Attack1", true);
    animator.Update(0.1f);
    // Attack may re-enter itself, so the flag must be dropped or the next update would start the
    // attack again.
    animator.SetBool("Attack1", false);
    // Drops what the entering step fired, such as Idle0, leaving only the swing to compare.
    log.heard.clear();
    // Long enough to pass the swing at 0.25, yet short of the clip's end at 0.5, so the sword clip
    // is still current when its name is checked.
    animator.Update(0.3f);
    EXPECT_EQ(log.heard, std::vector<std::string>{c.heard}) << c.mirroredExists << c.mirrored;
    // The std::string makes this compare text; two char pointers would compare addresses.
    EXPECT_EQ(animator.currentClip()->name, c.heard == std::string("Swing") ? "Sword" : "SwordMirrored");
  }
}

TEST_F(AnimatorTest, ManualAnimatorsMoveOnlyWhenSteppedNormalOnesWithTheFrame) {
  engine.Step(0.5);
  // Not even the start event at time 0 fires until the first manual update.
  EXPECT_TRUE(log.heard.empty());
  animator.Update(0.5f);
  EXPECT_EQ(log.heard, (std::vector<std::string>{"Idle0", "IdleHalf"}));

  animator.SetUpdateMode(Animator::UpdateMode::Normal);
  animator.SetSpeed(2);
  log.heard.clear();
  engine.Step(0.25);  // half a clip at double speed
  EXPECT_EQ(log.heard, std::vector<std::string>{"Idle0"});
  // From 0.5, a quarter second at speed 2 adds another 0.5. The time reads 1 and not 0: stateTime
  // is not wrapped when a looping clip begins a new pass.
  EXPECT_FLOAT_EQ(animator.stateTime(), 1.0f);
}

TEST_F(AnimatorTest, EventsCanBeFiredDirectlyAndUnhandledNamesWarnOnce) {
  engine_test::ConsoleCapture console;
  // Goes straight to the receivers without an update, and the event need not belong to a clip.
  animator.FireEvent({0, "UnveilContent", "front", 1.5f, 3});
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].stringParameter, "front");
  EXPECT_EQ(log.events[0].intParameter, 3);

  // Written after the loader was made, which works because a file is read when its name is first
  // asked for.
  folder.Clip("Nobody", R"({"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Unhandled"}]})");
  folder.Controller("Lonely", R"({"defaultState": "A", "states": [{"name": "A", "clip": "Nobody"}]})");
  animator.SetController(assets.Controller("Lonely"));
  // Three passes of the one-second loop reach the event at 0.5, 1.5 and 2.5, so a warning for each
  // firing would count three.
  animator.Update(3.0f);
  int warnings = 0;
  for (const auto& line : console.lines) {
    // Adds one for each warning that quotes the name; other console lines do not count.
    warnings += line.kind == Console::Kind::Warning && line.text.find("\"Unhandled\"") != std::string::npos;
  }
  EXPECT_EQ(warnings, 1);
}

// Two seconds of Idle would normally fire five events. Play is called from inside the handler of
// the second, so the remaining three must be dropped. Both receivers on the rig still hear the
// event that caused the switch. The new state's start event waits for the next update, where Died
// fires.
TEST_F(AnimatorTest, AHandlerThatSwitchesStateEndsTheEventsOfTheOldOne) {
  class Switcher : public Behaviour, public AnimationEventReceiver {
   public:
    bool OnAnimationEvent(const AnimationEvent& event) override {
      if (event.functionName == "IdleHalf") GetComponent<Animator>()->Play("Death");
      return true;
    }
  };
  rig.AddComponent<Switcher>();
  animator.Update(2.0f);
  EXPECT_EQ(log.heard, (std::vector<std::string>{"Idle0", "IdleHalf"}));
  log.heard.clear();
  animator.Update(0.1f);
  EXPECT_TRUE(animator.IsInState("Death"));
  EXPECT_EQ(log.heard, std::vector<std::string>{"Died"});
}

TEST_F(AnimatorTest, UnknownParametersWarnOnceAndChangeNothing) {
  engine_test::ConsoleCapture console;
  animator.SetBool("Atack1", true);
  animator.SetBool("Atack1", true);
  animator.SetFloat("Attack1", 1);  // a bool
  EXPECT_FALSE(animator.GetBool("Attack1"));
  // Three bad calls give two lines: one for the misspelt name, whose repeat is silent, and one for
  // setting a bool as a float.
  EXPECT_EQ(console.lines.size(), 2u);
  // The second string is put together at run time, so the hash must depend on the characters and
  // not on the address of a literal.
  EXPECT_EQ(AnimatorController::StringToHash("Attack1"),
            AnimatorController::StringToHash(std::string("Attack") + "1"));
  animator.SetBool(AnimatorController::StringToHash("Attack1"), true);
  EXPECT_TRUE(animator.GetBool("Attack1"));
}

class ClipPose : public testing::Test {
 protected:
  ClipPose() {
    // The art folder is a setting shared by the whole process, so the destructor puts the usual
    // one back for the tests that follow.
    Sprite::SetArtFolder(std::string(VELLGARD_SOURCE_DIR) + "/tests/engine/art");
    // Paths are relative to the animator's object, and a curve without a path drives that object
    // itself, here the rig's scale. No object named Cape is created below, which gives the test
    // its unbound curve.
    folder.Clip("Pose", R"({"length": 1, "curves": [
      {"path": "Body/Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
      {"path": "Body/Arm", "property": "position.x", "interpolation": "stepped", "keys": [[0, 0], [0.5, 2]]},
      {"path": "Body/Head", "property": "sprite", "keys": [[0, "head_a"], [0.5, "head_b"]]},
      {"path": "Body/Head", "property": "color.a", "keys": [[0, 1], [1, 0]]},
      {"path": "Body/Head", "property": "enabled", "keys": [[0, true], [0.9, false]]},
      {"path": "Shadow", "property": "active", "keys": [[0, 1], [0.5, 0]]},
      {"property": "scale.x", "keys": [[0.5, 1], [1, 3]]},
      {"path": "Cape", "property": "position.y", "keys": [[0, 1]]}
    ]})");
    folder.Controller("Posed", R"({"defaultState": "P", "states": [{"name": "P", "clip": "Pose"}]})");
    GameObject& body = GameObject::Create("Body", &rig.transform());
    arm = &GameObject::Create("Arm", &body.transform()).transform();
    head = &GameObject::Create("Head", &body.transform()).AddComponent<SpriteRenderer>();
    shadow = &GameObject::Create("Shadow", &rig.transform());
    animator.SetUpdateMode(Animator::UpdateMode::Manual);
  }
  ~ClipPose() override { Sprite::SetArtFolder("content/art"); }

  Engine engine;
  engine_test::AnimationFolder folder;
  AnimationAssets assets = folder.Assets();
  GameObject& rig = GameObject::Create("Rig");
  Animator& animator = rig.AddComponent<Animator>();
  Transform* arm = nullptr;
  SpriteRenderer* head = nullptr;
  GameObject* shadow = nullptr;
};

// Each dt adds to the last, so the samples are taken at 0.25, 0.75 and 1.75, the last held at the
// clip's end of 1. At 0.75 the rotation is 0.75 * 90 = 67.5, and the scale is halfway between its
// keys at 0.5 and 1, so 2. At 0.25 the scale is still 1, the value of its first key. The
// SetController call binds the curves, so the console capture must exist before it.
TEST_F(ClipPose, SamplesLinearAndSteppedKeysAndHoldsTheEndOfAClipThatDoesNotLoop) {
  engine_test::ConsoleCapture console;
  animator.SetController(assets.Controller("Posed"));
  struct Expect {
    float dt;
    float rotation, x, alpha, scale;
    const char* sprite;
    bool headEnabled, shadowActive;
  };
  for (const Expect& e : {Expect{0.25f, 22.5f, 0, 0.75f, 1, "head_a", true, true},
                          Expect{0.5f, 67.5f, 2, 0.25f, 2, "head_b", true, false},
                          Expect{1.0f, 90, 2, 0, 3, "head_b", false, false}}) {
    animator.Update(e.dt);
    EXPECT_NEAR(arm->localEulerAngles().z, e.rotation, 1e-3) << e.dt;
    EXPECT_FLOAT_EQ(arm->localPosition().x, e.x) << e.dt;
    EXPECT_NEAR(head->color().a, e.alpha, 1e-6) << e.dt;
    EXPECT_FLOAT_EQ(rig.transform().localScale().x, e.scale) << e.dt;
    EXPECT_EQ(head->sprite()->name(), e.sprite) << e.dt;
    EXPECT_EQ(head->enabled(), e.headEnabled) << e.dt;
    EXPECT_EQ(shadow->activeSelf(), e.shadowActive) << e.dt;
  }
  // The curve for the missing "Cape" warns once, when the clip is bound; after a rebind the
  // cape added since moves too.
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_NE(console.lines[0].text.find("Cape"), std::string::npos);
  Transform& cape = GameObject::Create("Cape", &rig.transform()).transform();
  animator.Update(0.1f);
  EXPECT_FLOAT_EQ(cape.localPosition().y, 0);
  animator.Rebind();
  animator.Update(0.1f);
  EXPECT_FLOAT_EQ(cape.localPosition().y, 1);
}

// Between keys the linear curve blends: 0.75 is halfway from 10 to 20, giving 15. The stepped
// curve holds the last key reached, so 1.5 gives 20, and a key's own time already gives its new
// value. Before the first key and after the last, both hold the nearest key's value.
TEST(ClipCurve, SamplesBetweenAndBeyondKeys) {
  ClipCurve linear;
  linear.times = {0.5f, 1.0f, 2.0f};
  linear.values = {10, 20, 0};
  ClipCurve stepped = linear;
  stepped.stepped = true;
  struct Case {
    float t, linear, stepped;
  };
  for (const Case& c : {Case{0, 10, 10}, Case{0.5f, 10, 10}, Case{0.75f, 15, 10}, Case{1, 20, 20},
                        Case{1.5f, 10, 20}, Case{2, 0, 0}, Case{9, 0, 0}}) {
    EXPECT_FLOAT_EQ(linear.Sample(c.t), c.linear) << c.t;
    EXPECT_FLOAT_EQ(stepped.Sample(c.t), c.stepped) << c.t;
  }
  AnimationClip looping;
  looping.length = 2;
  looping.loop = true;
  AnimationClip once = looping;
  once.loop = false;
  // Time 5 in a clip of length 2 is two full passes plus 1; without looping it stops at the
  // length, 2.
  EXPECT_FLOAT_EQ(looping.SampleTime(5), 1);
  EXPECT_FLOAT_EQ(once.SampleTime(5), 2);
}

// A file with one mistake and the error it must give. The controller flag decides which folder it
// is written to and which loader reads it.
struct BadFile {
  const char* name;
  bool controller;
  const char* json;
  const char* message;  // after the file's path
};

class BadAnimationFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadAnimationFiles, FailWithOneErrorNamingFileEntryAndField) {
  Engine engine;
  engine_test::AnimationFolder folder;
  // A good clip for the controller cases to refer to, so that they fail for their own mistake and
  // not for a missing clip.
  folder.Clip("Idle", R"({"length": 1})");
  const BadFile& c = GetParam();
  AnimationAssets assets = folder.Assets();
  // Declared outside the try block because the handler needs it to build the expected text, and
  // set before the load that throws.
  std::string path;
  try {
    if (c.controller) {
      folder.Controller("Bad", c.json);
      path = folder.ControllerPath("Bad");
      assets.Controller("Bad");
    } else {
      folder.Clip("Bad", c.json);
      path = folder.ClipPath("Bad");
      assets.Clip("Bad");
    }
    // Reached only when the load returns without an exception. An exception of another type is not
    // caught here, and GoogleTest reports it as a failure.
    FAIL() << "loaded";
  } catch (const FormatException& e) {
    EXPECT_EQ(e.Message(), path + ": " + c.message);
  }
}

// Messages name the entry and then the field, with indices from 0. Curves are named by path and
// property, transitions by source and target. Key times must rise strictly, so two keys at 0.5 are
// refused. An event may lie exactly at the clip's length, as AttackEnd does above, but not beyond
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAnimationFiles,
    testing::Values(
        BadFile{"NoLength", false, R"({"loop": true})", R"(clip "Bad": field "length": missing)"},
        BadFile{"Typo", false, R"({"length": 1, "lenght": 2})",
                R"(clip "Bad": field "lenght": unknown field)"},
        BadFile{"NotJson", false, R"({"length": )", "not valid JSON"},
        BadFile{"UnknownProperty", false,
                R"({"length": 1, "curves": [{"path": "Arm", "property": "spin", "keys": [[0, 1]]}]})",
                R"(curve "Arm spin": field "property": unknown property "spin")"},
        BadFile{
            "KeysOutOfOrder", false,
            R"({"length": 1, "curves": [{"path": "Arm", "property": "rotation", "keys": [[0.5, 1], [0.5, 2]]}]})",
            R"(curve "Arm rotation": field "keys[1]": time not after the previous key)"},
        BadFile{
            "MissingSprite", false,
            R"({"length": 1, "curves": [{"path": "Head", "property": "sprite", "keys": [[0, "torso"]]}]})",
            R"(curve "Head sprite": field "keys[0]": no sprite "torso")"},
        BadFile{"LateEvent", false, R"({"length": 1, "events": [{"time": 2, "function": "Late"}]})",
                R"(event "Late": field "time": outside [0, length])"},
        BadFile{"MissingClip", true,
                R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": "Nope"}]})",
                R"(state "Idle": field "clip": no clip "Nope")"},
        BadFile{
            "MissingTarget", true,
            R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle", "transitions": [{"to": "Run", "exitTime": 1}]}]})",
            R"(transition "Idle -> Run": field "to": no state "Run")"},
        BadFile{
            "MissingParameter", true,
            R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"}],
                   "anyState": [{"to": "Idle", "conditions": [{"parameter": "Atack1", "mode": "true"}]}]})",
            R"(any-state transition "any state -> Idle": field "conditions[0].parameter": no parameter "Atack1")"},
        BadFile{
            "ModeOfAnotherType", true,
            R"({"parameters": [{"name": "Speed", "type": "float"}], "defaultState": "Idle",
                   "states": [{"name": "Idle", "clip": "Idle", "transitions": [{"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "true"}]}]}]})",
            R"(transition "Idle -> Idle": field "conditions[0].mode": "true" does not apply to parameter "Speed")"},
        BadFile{
            "TransitionWithoutCondition", true,
            R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle", "transitions": [{"to": "Idle"}]}]})",
            R"(transition "Idle -> Idle": field "conditions": no conditions and no exit time)"},
        BadFile{"MissingDefault", true,
                R"({"defaultState": "Start", "states": [{"name": "Idle", "clip": "Idle"}]})",
                R"(controller "Bad": field "defaultState": no state "Start")"},
        BadFile{
            "BadParameterType", true,
            R"({"parameters": [{"name": "X", "type": "double"}], "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"}]})",
            R"(parameter "X": field "type": not "bool", "float", "int" or "trigger")"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The second name would lead back into the clips folder, yet it is refused for its form, with a
// different exception from the one for a missing file.
TEST(AnimationAssets, MissingFilesAndPathNamesAreRefused) {
  Engine engine;
  engine_test::AnimationFolder folder;
  AnimationAssets assets = folder.Assets();
  EXPECT_THROW(assets.Controller("Nope"), IOException);
  EXPECT_THROW(assets.Clip("../clips/Idle"), ArgumentException);
}

}  // namespace
}  // namespace engine
