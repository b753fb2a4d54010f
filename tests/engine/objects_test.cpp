/*
 * Runs small scenes through a real engine to pin down how objects are destroyed, copied and found.
 * A test that expects to lose an object keeps a Ref to it and then calls engine_.Step, because
 * Destroy only marks its target and the end of the frame carries it out. The Ref can then tell
 * that the object is gone, which a plain C++ reference cannot. Instantiate and the find functions
 * act at once, so their tests check results without stepping. The helper behaviours supply the
 * hard cases: references that need remapping, a component that cannot be copied, and a destruction
 * that sets off another.
 */
#include "engine/objects.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/engine.h"
#include "engine/object_map.h"
#include "engine_test_support.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine_test::Recorder;

// Holds references into and out of its own template, as prefab parts do.
class Holder : public engine::Behaviour {
 public:
  int value = 0;
  Ref<GameObject> inside;
  Ref<GameObject> outside;

 protected:
  // Both fields go through the map without sorting inner from outer: a target that was copied
  // along is swapped for its copy, and one that was not stays as it is. A plain member copy alone
  // would leave inside pointing at the template's own part.
  void RemapReferences(const engine::ObjectMap& map) override {
    map.Remap(inside);
    map.Remap(outside);
  }
};

// Owns a resource that cannot be duplicated.
class Unique : public engine::Behaviour {
 public:
  // Declaring the copy constructor, even as deleted, removes the implicit default constructor, so
  // AddComponent<Unique>() needs this line.
  Unique() = default;
  Unique(const Unique&) = delete;
};

// Destroys another object from its own OnDestroy.
class Chain : public engine::Behaviour {
 public:
  Ref<GameObject> next;

 protected:
  void OnDestroy() override { engine::Destroy(next); }
};

class Objects : public testing::Test {
 protected:
  // Declared before engine_ and so destroyed after it: recorders are handed this vector and must
  // not outlive it.
  std::vector<std::string> log_;
  engine::Engine engine_;
};

TEST_F(Objects, DestroyTakesEffectAtEndOfFrameAndNullsRefsToTheWholeTree) {
  // Counted before anything is created, so the engine's own objects cancel out and the later
  // comparison covers just what this test made.
  std::size_t before = engine::detail::ObjectTable::LiveCount();
  auto& root = GameObject::Create("root");
  auto& child = GameObject::Create("child", &root.transform());
  Ref<GameObject> rootRef(root), childRef(child);
  Ref<Recorder> component(child.AddComponent<Recorder>(log_, "c"));
  Ref<engine::Transform> transform(child.transform());

  engine::Destroy(root);
  // Between the request and the end of the frame the object is pending but still alive, and Refs
  // to it, its child and their components still test true.
  EXPECT_TRUE(root.IsDestroyPending());
  EXPECT_TRUE(rootRef && childRef && component && transform);
  engine_.Step(0.01);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(component);
  EXPECT_FALSE(transform);
  EXPECT_TRUE(childRef == nullptr);
  // Going through a dead Ref throws instead of touching freed memory.
  EXPECT_THROW(childRef->name(), engine::NullReferenceException);
  EXPECT_EQ(engine::detail::ObjectTable::LiveCount(), before);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0u);
}

TEST_F(Objects, DestroyingAComponentKeepsItsObject) {
  auto& go = GameObject::Create("go");
  auto& first = go.AddComponent<Recorder>(log_, "1");
  auto& second = go.AddComponent<Recorder>(log_, "2");
  Ref<Recorder> gone(first);
  // Destroying the first of two recorders shows that GetComponent moves on to the one that is
  // left.
  engine::Destroy(first);
  engine_.Step(0.01);
  EXPECT_FALSE(gone);
  EXPECT_EQ(go.GetComponent<Recorder>(), &second);
  EXPECT_EQ(go.componentCount(), 2u);  // the transform and the second recorder
}

TEST_F(Objects, DestroyAskedForInOnDestroyHappensInTheSameFrame) {
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  // Stepping destroys a, whose OnDestroy then asks for b to be destroyed. That request arrives
  // while the frame's destructions are already under way and must still be served in the same
  // Step.
  a.AddComponent<Chain>().next = Ref<GameObject>(b);
  Ref<GameObject> bRef(b);
  engine::Destroy(a);
  engine_.Step(0.01);
  EXPECT_FALSE(bRef);
}

TEST_F(Objects, RefStaysNullWhenItsSlotIsReused) {
  auto& first = GameObject::Create("first");
  Ref<GameObject> old(first);
  // Takes effect at once, without a Step, so the next object created can take over the freed slot
  // while old still refers to it.
  engine::DestroyImmediate(first);
  auto& second = GameObject::Create("second");
  Ref<GameObject> fresh(second);
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_EQ(fresh.Get(), &second);
  EXPECT_FALSE(old == fresh);
  EXPECT_TRUE(fresh == &second);
  EXPECT_FALSE(old == &second);
  // The third Ref equals fresh and is dropped as a duplicate, while old stays a separate key
  // although its object is gone: three insertions, two elements.
  std::unordered_set<Ref<GameObject>> set{old, fresh, Ref<GameObject>(second)};
  EXPECT_EQ(set.size(), 2u);
}

TEST_F(Objects, TransformCannotBeDestroyedAlone) {
  engine_test::ConsoleCapture console;
  auto& go = GameObject::Create("go");
  Ref<GameObject> ref(go);
  // The request is refused with one error and the whole object lives on, even after the frame in
  // which a destroy would have happened.
  engine::Destroy(go.transform());
  engine_.Step(0.01);
  EXPECT_TRUE(ref);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].kind, engine::Console::Kind::Error);
}

TEST_F(Objects, InstantiateCopiesTheTreeAndTurnsInnerReferencesToTheCopy) {
  auto& outside = GameObject::Create("outside");
  auto& original = GameObject::Create("enemy");
  original.SetLayer(3);
  original.transform().SetLocalPosition({1, 2, 3});
  auto& weapon = GameObject::Create("weapon", &original.transform());
  weapon.SetActive(false);
  auto& holder = original.AddComponent<Holder>();
  holder.value = 7;
  holder.inside = Ref<GameObject>(weapon);
  holder.outside = Ref<GameObject>(outside);
  original.AddComponent<Recorder>(log_, "r");
  // Drops the original recorder's own Awake and OnEnable, so the final check sees only what the
  // copy logs.
  log_.clear();

  GameObject& copy = engine::Instantiate(original);
  EXPECT_EQ(copy.name(), "enemy(Clone)");
  EXPECT_EQ(copy.layer(), 3);
  EXPECT_EQ(copy.transform().localPosition(), (engine::Vector3{1, 2, 3}));
  ASSERT_EQ(copy.transform().childCount(), 1u);
  // The child is reached through the copy's own transform, which gives the address that the
  // remapped inside reference has to match.
  GameObject& copiedWeapon = copy.transform().GetChild(0).gameObject();
  EXPECT_EQ(copiedWeapon.name(), "weapon");
  EXPECT_FALSE(copiedWeapon.activeSelf());
  auto* copiedHolder = copy.GetComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  EXPECT_NE(copiedHolder, &holder);
  EXPECT_EQ(copiedHolder->value, 7);
  EXPECT_EQ(copiedHolder->inside.Get(), &copiedWeapon);
  EXPECT_EQ(copiedHolder->outside.Get(), &outside);
  // Remapping must touch the copy alone; the template still points at its own weapon.
  EXPECT_EQ(holder.inside.Get(), &weapon);
  EXPECT_EQ(log_, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(Objects, InstantiateFromAComponentGivesTheCopysComponentUnderTheParent) {
  auto& parent = GameObject::Create("parent");
  parent.transform().SetPosition({10, 0, 0});
  auto& original = GameObject::Create("item");
  original.transform().SetLocalPosition({1, 0, 0});
  original.AddComponent<Recorder>(log_, "a");
  auto& second = original.AddComponent<Holder>();

  // Passing a component copies its whole object and returns the matching component of the copy.
  // The local position is kept rather than the world one, so under a parent at x = 10 the copy's
  // local x of 1 becomes a world x of 11.
  Holder& copy = engine::Instantiate(second, &parent.transform());
  EXPECT_NE(&copy, &second);
  EXPECT_EQ(copy.transform().parent(), &parent.transform());
  EXPECT_EQ(copy.transform().localPosition(), (engine::Vector3{1, 0, 0}));
  EXPECT_EQ(copy.transform().position(), (engine::Vector3{11, 0, 0}));
}

TEST_F(Objects, InstantiateRefusesATemplateWithAnUncopyableComponent) {
  auto& original = GameObject::Create("original");
  // The component sits on a child, so a check of the root's components alone would miss it.
  GameObject::Create("child", &original.transform()).AddComponent<Unique>();
  EXPECT_THROW(engine::Instantiate(original), engine::InvalidOperationException);
  // Only the original is left as a root: the refused copy leaves nothing half built in the scene.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 1u);
}

TEST_F(Objects, FindObjectOfTypeSkipsInactiveObjectsUnlessAsked) {
  auto& hidden = GameObject::Create("hidden");
  auto& inner = hidden.AddComponent<Holder>();
  hidden.SetActive(false);
  // The only Holder so far is on an inactive object, so the plain search comes back null and the
  // one that includes inactive objects finds it.
  EXPECT_EQ(engine::FindObjectOfType<Holder>(), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Holder>(true), &inner);
  auto& shown = GameObject::Create("shown");
  auto& outer = GameObject::Create("deep", &shown.transform()).AddComponent<Holder>();
  EXPECT_EQ(engine::FindObjectOfType<Holder>(), &outer);
  EXPECT_EQ(engine::FindObjectsOfType<Holder>(true).size(), 2u);
  EXPECT_EQ(shown.GetComponentInChildren<Holder>(), &outer);
  // The upward search begins at the object itself, so it gives the transform of "deep" and not
  // that of its parent "shown".
  EXPECT_EQ(outer.GetComponentInParent<engine::Transform>(), &outer.transform());
}

}  // namespace
