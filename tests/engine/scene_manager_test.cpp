/*
 * Follows scene changes through a log in which recorders, the loaded and unloaded events and a
 * marker for each frame all write in turn. The fixture registers builders for scenes "A" and "B";
 * LoadScene only notes a request, and the builder runs when Frame steps the engine to the end of
 * the frame. Comparing the whole log therefore checks the order of waking, starting, disabling and
 * destroying across a change, and which objects survive it.
 */
#include "engine/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/objects.h"
#include "engine_test_support.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using Log = std::vector<std::string>;

// Looks, when it wakes, for a partner that its scene builder makes after it.
class Seeker : public engine::Behaviour {
 public:
  bool foundPartner = false;

 protected:
  // Finds nothing if objects wake one by one as the builder creates them, because the recorder of
  // "b1" is made after the seeker.
  void Awake() override { foundPartner = engine::FindObjectOfType<engine_test::Recorder>() != nullptr; }
};

class Scenes : public testing::Test {
 protected:
  Scenes() {
    SceneManager::Register(
        "A", [this] { GameObject::Create("a1").AddComponent<engine_test::Recorder>(log_, "a1"); });
    SceneManager::Register("B", [this] {
      auto& persistent = GameObject::Create("persistent");
      // Switches off the entries for Update and LateUpdate, which would otherwise repeat every
      // frame; Awake, OnEnable and Start are still logged.
      persistent.AddComponent<engine_test::Recorder>(log_, "kept").recordFrames = false;
      engine::KeepAcrossScenes(persistent);
      GameObject::Create("seeker").AddComponent<Seeker>();
      GameObject::Create("b1").AddComponent<engine_test::Recorder>(log_, "b1");
    });
    loaded_ =
        SceneManager::sceneLoaded.Add([this](engine::Scene& s) { log_.push_back("loaded " + s.name()); });
    unloaded_ =
        SceneManager::sceneUnloaded.Add([this](engine::Scene& s) { log_.push_back("unloaded " + s.name()); });
  }

  // The marker goes in before the step, so the log separates what happens at once from what
  // happens during the frame.
  void Frame() {
    log_.push_back("frame");
    engine_.Step(0.01);
  }

  Log log_;
  engine::Engine engine_;
  // Declared last and so destroyed first, while the engine and the log that the handlers write to
  // still exist.
  engine::Subscription loaded_, unloaded_;
};

TEST_F(Scenes, LoadTakesEffectAtEndOfFrameAndKeptObjectsSurvive) {
  auto& keeper = GameObject::Create("keeper");
  keeper.AddComponent<engine_test::Recorder>(log_, "keeper").recordFrames = false;
  engine::KeepAcrossScenes(keeper);
  auto& doomed = GameObject::Create("doomed");
  Ref<GameObject> doomedRef(doomed);

  SceneManager::LoadScene("A");
  // The request alone changes nothing; the old scene stays active until the frame ends.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "");
  Frame();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
  EXPECT_FALSE(doomedRef);
  SceneManager::LoadScene("B");
  Frame();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");

  // The keeper starts in the first frame, before the old scene goes. A scene's objects are
  // disabled and destroyed before its unloaded event, and the new ones wake before the loaded
  // event. "a1" wakes at the end of one frame and so starts in the next. In "B" the kept object
  // wakes after "b1" although it was created first.
  EXPECT_EQ(log_, (Log{"keeper.Awake", "keeper.OnEnable", "frame",        "keeper.Start",  "unloaded ",
                       "a1.Awake",     "a1.OnEnable",     "loaded A",     "frame",         "a1.Start",
                       "a1.Update",    "a1.LateUpdate",   "a1.OnDisable", "a1.OnDestroy",  "unloaded A",
                       "b1.Awake",     "b1.OnEnable",     "kept.Awake",   "kept.OnEnable", "loaded B"}));
  EXPECT_EQ(&keeper.scene(), &SceneManager::KeptScene());
  auto* seeker = engine::FindObjectOfType<Seeker>();
  ASSERT_NE(seeker, nullptr);
  EXPECT_TRUE(seeker->foundPartner);  // the whole scene existed before anything woke
}

TEST_F(Scenes, LastRequestOfAFrameWins) {
  SceneManager::LoadScene("A");
  SceneManager::LoadScene("B");
  Frame();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
  // The replaced request must not build its scene even briefly.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "a1.Awake"), 0);
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndChangesNothing) {
  engine_test::ConsoleCapture console;
  SceneManager::LoadScene("A");
  Frame();
  // Requested while "A" is active, so a failed load that had already unloaded something would
  // show.
  SceneManager::LoadScene("Nowhere");
  Frame();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].text, "Scene 'Nowhere' couldn't be loaded because it has not been registered");
}

TEST_F(Scenes, OnlyRootObjectsCanBeKept) {
  engine_test::ConsoleCapture console;
  auto& root = GameObject::Create("root");
  auto& child = GameObject::Create("child", &root.transform());
  Ref<GameObject> childRef(child);
  // Refused with a warning, so the child goes down with its root when the scene changes.
  engine::KeepAcrossScenes(child);
  SceneManager::LoadScene("A");
  Frame();
  EXPECT_FALSE(childRef);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].kind, engine::Console::Kind::Warning);
}

}  // namespace
