/*
 * These tests check how a pool makes game objects from registered prefabs and how such an object
 * lists its networked behaviours. A prefab is registered under a number, Instantiate copies it to
 * a position, and Destroy takes the copy back. The Tag numbers tell which behaviour of the tree a
 * list entry is. Destroyed objects and components are looked for after an engine step, so the
 * tests call Step before they check.
 */
#include "replication/engine_entity_pool.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "replication/engine_entity_object.h"
#include "replication/networked_behaviour.h"

namespace replication {
namespace {

class Marker : public NetworkedBehaviour {
 public:
  int Tag = 0;
};

class EnginePrefabPoolTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
};

TEST_F(EnginePrefabPoolTest, MakesPlacedCopiesWhoseBehavioursReceiveTheEntity) {
  auto& prefab = engine::GameObject::Create("Player");
  prefab.AddComponent<Marker>().Tag = 1;
  auto& child = engine::GameObject::Create("Body", &prefab.transform());
  child.SetActive(false);
  child.AddComponent<Marker>().Tag = 2;
  EnginePrefabPool pool;
  pool.RegisterPrefab(5, prefab);

  auto object = pool.Instantiate(5, {3.0F, 4.0F, 0.0F}, {});
  auto* made = dynamic_cast<EngineEntityObject*>(object.get());
  ASSERT_NE(made, nullptr);
  // The pool has to hand out a copy, or destroying it would take the prefab along.
  ASSERT_NE(made->GameObject(), &prefab);
  EXPECT_EQ(made->GameObject()->transform().position(), (engine::Vector3{3.0F, 4.0F, 0.0F}));
  const auto behaviours = object->Behaviours();
  ASSERT_EQ(behaviours.size(), 2U) << "inactive children count too";
  // The root's behaviour comes before those of its children. The cast holds because the tree
  // contains no behaviours but Markers.
  EXPECT_EQ(static_cast<Marker*>(behaviours[0])->Tag, 1);
  EXPECT_FALSE(behaviours[0]->HasEntity()) << "a copy belongs to no entity yet";

  // Taken before the object is moved into Destroy, since made must not be used after that. The Ref
  // gives null once the game object is gone.
  engine::Ref<engine::GameObject> ref(made->GameObject());
  pool.Destroy(std::move(object));
  engine_.Step(1.0 / 30.0);
  EXPECT_EQ(ref.Get(), nullptr);
  // The number 4 was not registered, which must throw and not give an empty object.
  EXPECT_THROW(pool.Instantiate(4, {}, {}), engine::KeyNotFoundException);
}

// The behaviours are looked up once and looked up again only after the tree changed.
TEST_F(EnginePrefabPoolTest, BehavioursFollowChangesOfTheTree) {
  auto& root = engine::GameObject::Create("Player");
  root.AddComponent<Marker>().Tag = 1;
  // Wraps the root directly, without a pool, so later changes to the tree are changes to this
  // object.
  EngineEntityObject object{engine::Ref<engine::GameObject>(&root)};
  const BehaviourList before = object.Behaviours();
  ASSERT_EQ(before.size(), 1U);

  auto& child = engine::GameObject::Create("Weapon", &root.transform());
  child.AddComponent<Marker>().Tag = 2;
  const BehaviourList added = object.Behaviours();
  ASSERT_EQ(added.size(), 2U) << "a behaviour on a new child";
  EXPECT_EQ(static_cast<Marker*>(added[1])->Tag, 2);
  // The list is a snapshot: the new child shows up in the next call to Behaviours, not in a list
  // fetched earlier.
  EXPECT_EQ(before.size(), 1U) << "a list held by a caller does not change under it";

  engine::Destroy(child);
  engine_.Step(1.0 / 30.0);
  const BehaviourList removed = object.Behaviours();
  ASSERT_EQ(removed.size(), 1U) << "a destroyed child's behaviour is gone";
  EXPECT_EQ(static_cast<Marker*>(removed[0])->Tag, 1);

  // Destroys the component alone. The root object stays, so the empty list comes from the missing
  // component.
  engine::Destroy(*root.GetComponent<Marker>());
  engine_.Step(1.0 / 30.0);
  EXPECT_TRUE(object.Behaviours().empty()) << "a destroyed component is gone";
}

}  // namespace
}  // namespace replication
