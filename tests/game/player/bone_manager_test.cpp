/*
 * Checks how a manager rebinds a renderer's bone array to same-named transforms of another
 * hierarchy, and how it compares transform names. Renderer and manager sit on one game object, and
 * the renderer keeps its bones in a plain list that the test fills and reads back. A name with no
 * match keeps its old transform.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/player/player_render_bone_manager.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

struct FakeRenderer final : engine::Behaviour, IBoneArray {
  std::vector<engine::Ref<engine::Transform>> list;
  std::vector<engine::Ref<engine::Transform>> Bones() const override { return list; }
  void SetBones(std::vector<engine::Ref<engine::Transform>> bones) override { list = std::move(bones); }
};

engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
  return engine::GameObject::Create(name, parent).transform();
}

TEST(BoneManager, RebindsByFirstNamesakeKeepsTheRestAndRefusesALengthChange) {
  engine::Engine world;
  vellgard_test::LogLines log;
  auto& go = engine::GameObject::Create("Skin");
  auto& renderer = go.AddComponent<FakeRenderer>();
  auto& manager = go.AddComponent<BoneManager>();
  engine::Transform& oldHand = Make("Hand");
  engine::Transform& tail = Make("Tail");
  renderer.list = {oldHand, tail};

  engine::Transform& root = Make("Root");
  engine::Transform& arm = Make("Arm", &root);
  engine::Transform& firstHand = Make("Hand", &arm);
  // A level-by-level walk would meet this Hand before the one under Arm, so the result below also
  // pins a depth-first search.
  Make("Hand", &root);  // later in hierarchy order
  manager.transformHierarchyToReplaceBonesWith = root;
  manager.overrideBonesWith();
  ASSERT_EQ(renderer.list.size(), 2u);
  EXPECT_EQ(renderer.list[0].Get(), &firstHand);
  EXPECT_EQ(renderer.list[1].Get(), &tail);

  manager.showBones();
  EXPECT_EQ(manager.bones.size(), 2u);
  // The manager holds two bones and the renderer now has three, so writeBones must leave the three
  // in place.
  renderer.list.push_back(root);
  manager.writeBones();
  EXPECT_TRUE(log.Has("Bone Array Lenghth Mismatch"));
  EXPECT_EQ(renderer.list.size(), 3u);

  const CompareTransformNames compare;
  // Equal despite the capital H: the comparison ignores case.
  EXPECT_EQ(compare.Compare(Make("hand"), firstHand), 0);
  EXPECT_LT(compare.Compare(arm, firstHand), 0);
  EXPECT_GT(compare.Compare(tail, root), 0);
}

}  // namespace
}  // namespace Vellgard
