/*
 * Checks how the client's entity pool builds, parks, reuses and destroys the objects behind
 * replicated entities. Make asks the pool for an object and Remove gives it back; another player's
 * object ends up in the static pool list, while the rest are destroyed. The two static lists and
 * the registered PlayerObjectParts outlive a test, so the fixture clears them at both ends.
 * Whether a player is local is read from a marker component on its body, which tests switch
 * through SetLocal.
 */
#include "game/network/client/custom_entity_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "game/services/i_player_object_parts.h"
#include "replication/networked_behaviour.h"
#include "schema/replication_entity_ids.h"
#include "support/console_capture.h"

namespace Vellgard {
namespace {

// The replication-entity component on a player object's root.
class EntityMarker : public replication::NetworkedBehaviour {};
// Stands in for the client controller on the simulation body.
class ControllerMarker : public engine::Behaviour {};

// Answers the controller test from the marker and records the resets.
struct RecordingParts final : IPlayerObjectParts {
  // Reset calls in the order they were made, so a test can check the sequence as well as the set.
  std::vector<std::string> resets;
  void ResetFirstFrame(engine::GameObject&) override { resets.push_back("first frame"); }
  void ResetPlayerRenderer(engine::GameObject&) override { resets.push_back("renderer"); }
  void ResetFirstChange(engine::GameObject&) override { resets.push_back("first change"); }
  void ResetVisualEffects(engine::GameObject&) override { resets.push_back("visual effects"); }
  ClientControllerState ClientController(const engine::GameObject& player) const override {
    // Three answers come from one marker: none found means Missing, an enabled one means the local
    // player, and a disabled one means somebody else's player.
    const auto* controller = player.GetComponentInChildren<ControllerMarker>(true);
    if (controller == nullptr) return ClientControllerState::Missing;
    return controller->enabled() ? ClientControllerState::Enabled : ClientControllerState::Disabled;
  }
};

// The name the engine gives a copy of the client player's template.
const char* const kBuiltNew = "ClientPlayer(Clone)";
// Where the body and the rendered body of a parked player are moved, in world coordinates.
const engine::Vector3 kParked(1000.0F, 1000.0F, 0.0F);
// A quarter turn about z: half of 90 degrees is 45, and both its sine and cosine are 0.7071.
const replication::Quaternion kTurned{0.0F, 0.0F, 0.70710677F, 0.70710677F};

class CustomEntityPoolTest : public ::testing::Test {
 protected:
  CustomEntityPoolTest() {
    // Entries left by an earlier test would be handed out as parked players, so both lists start
    // empty.
    CustomEntityPool::pool.clear();
    CustomEntityPool::nonPooledGOs.clear();
    PlayerObjectParts::Set(parts);
    // The client player's template: body with the controller, render holder with the rendered body.
    engine::GameObject& player = engine::GameObject::Create("ClientPlayer");
    // The template's marker, body and root are all switched off, so tests that find them on in a
    // built object know that the pool did it.
    player.AddComponent<EntityMarker>().SetEnabled(false);
    // Creation order matters: Body becomes child 0 and Render child 1, and the lookup helpers
    // below go by these indexes.
    engine::GameObject& body = engine::GameObject::Create("Body", &player.transform());
    body.AddComponent<ControllerMarker>().SetEnabled(false);
    body.SetActive(false);
    engine::GameObject& render = engine::GameObject::Create("Render", &player.transform());
    engine::GameObject::Create("RenderedBody", &render.transform());
    player.SetActive(false);
    // No template is registered for the server player's id. The pool has to build that entity from
    // this one, which the clone's name later proves.
    pool.RegisterPrefab(ReplicationEntityIds::PlayerControllerClientEntity, player);
    pool.RegisterPrefab(ReplicationEntityIds::JormungandrEntity, engine::GameObject::Create("Serpent"));
    pool.RegisterPrefab(ReplicationEntityIds::NaglfarEntity, engine::GameObject::Create("Ship"));
  }
  ~CustomEntityPoolTest() override {
    // The registered parts and the lists are global and would otherwise reach into the next test.
    PlayerObjectParts::Reset();
    CustomEntityPool::pool.clear();
    CustomEntityPool::nonPooledGOs.clear();
  }

  engine::GameObject& Make(int32_t id, replication::Vector3 position = {},
                           replication::Quaternion rotation = {}) {
    // The wrapper stays in objects until the test ends, while the caller works with the game
    // object itself. The cast to a reference throws if the pool returned another kind of entity
    // object.
    objects.push_back(pool.Instantiate(id, position, rotation));
    return *dynamic_cast<replication::EngineEntityObject&>(*objects.back()).GameObject();
  }
  // Hands the object back to the pool as the layer does when its entity goes.
  void Remove(engine::GameObject& object) {
    // The pool takes ownership of a fresh wrapper around the same game object. A frame is stepped
    // before returning, so that destruction left to the frame has happened when callers look at
    // their Ref.
    pool.Destroy(std::make_unique<replication::EngineEntityObject>(object));
    world.Step(1.0 / 30.0);
  }
  static engine::GameObject& Body(const engine::GameObject& player) {
    return player.transform().GetChild(0).gameObject();
  }
  static engine::GameObject& RenderedBody(const engine::GameObject& player) {
    return player.transform().GetChild(1).GetChild(0).gameObject();
  }
  // An enabled controller marks the local player, a disabled one another player.
  static void SetLocal(engine::GameObject& player, bool local) {
    Body(player).GetComponent<ControllerMarker>()->SetEnabled(local);
  }
  // Compares line endings, so a prefix in front of the message does not matter.
  int ErrorLines(const std::string& text) const {
    int n = 0;
    for (const auto& line : capture.lines) {
      n += line.kind == engine::Console::Kind::Error && line.text.ends_with(text) ? 1 : 0;
    }
    return n;
  }

  // Declared first and so destroyed last: the pool, the wrappers and the console capture go while
  // the engine still exists.
  engine::Engine world;
  vellgard_test::ConsoleCapture capture;
  // Shared with the global registration; the fixture keeps its own reference to read the recorded
  // resets.
  std::shared_ptr<RecordingParts> parts = std::make_shared<RecordingParts>();
  CustomEntityPool pool;
  std::vector<std::unique_ptr<replication::EntityObject>> objects;
};

TEST_F(CustomEntityPoolTest, ServerPlayerWithAnEmptyPoolIsBuiltFromTheClientPlayerTemplate) {
  engine::GameObject& player = Make(ReplicationEntityIds::PlayerControllerServerEntity, {3, 4, 0}, kTurned);
  EXPECT_EQ(player.name(), kBuiltNew);
  EXPECT_EQ(player.transform().position(), engine::Vector3(3, 4, 0));
  EXPECT_NEAR(player.transform().eulerAngles().z, 90.0F, 0.01F);
  EXPECT_TRUE(player.activeSelf());
  EXPECT_TRUE(Body(player).activeSelf());
  EXPECT_TRUE(player.GetComponent<EntityMarker>()->enabled());
  // The pool switches on the root's marker and the body but leaves the controller off, as it
  // cannot tell yet whether this player is local.
  EXPECT_FALSE(Body(player).GetComponent<ControllerMarker>()->enabled())
      << "the controller says who is local";
  // Server players are not entered in this list, unlike the entities of the next test.
  EXPECT_TRUE(CustomEntityPool::nonPooledGOs.empty());
}

TEST_F(CustomEntityPoolTest, OtherEntitiesGetTheIdentityRotationAndAreDestroyed) {
  for (int32_t id : {ReplicationEntityIds::JormungandrEntity, ReplicationEntityIds::NaglfarEntity,
                     ReplicationEntityIds::PlayerControllerClientEntity}) {
    SCOPED_TRACE(id);
    // A quarter turn is passed in on purpose: the angle of 0 below shows that the pool drops it,
    // although it keeps the position.
    engine::GameObject& made = Make(id, {5, 6, 0}, kTurned);
    EXPECT_EQ(made.transform().position(), engine::Vector3(5, 6, 0));
    EXPECT_EQ(made.transform().eulerAngles().z, 0.0F);
    // Exactly one entry, because each round removes its object before the next one is made.
    ASSERT_EQ(CustomEntityPool::nonPooledGOs.size(), 1U);
    EXPECT_TRUE(CustomEntityPool::nonPooledGOs[0] == &made);
    if (id == ReplicationEntityIds::PlayerControllerClientEntity) {
      EXPECT_TRUE(made.activeSelf());
      EXPECT_TRUE(made.GetComponent<EntityMarker>()->enabled());
    }

    // The Ref turns null when its object is destroyed, whereas the plain reference must not be
    // used after Remove.
    engine::Ref<engine::GameObject> ref(made);
    Remove(made);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(CustomEntityPool::nonPooledGOs.empty());
  }
  // Not even the client player's object was parked, though it shares its template with the server
  // player.
  EXPECT_TRUE(CustomEntityPool::pool.empty());
}

TEST_F(CustomEntityPoolTest, OnlyAnotherPlayersObjectIsParked) {
  // One kind of player and what should become of its object on removal.
  struct Case {
    const char* name;
    bool hasController;
    bool local;
    bool parked;
  };
  const Case cases[] = {
      {"other player", true, false, true},
      {"local player", true, true, false},
      {"no client controller", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so the list, the console lines and the recorded resets start
    // afresh for each.
    CustomEntityPool::pool.clear();
    capture.lines.clear();
    parts->resets.clear();
    engine::GameObject& player = Make(ReplicationEntityIds::PlayerControllerServerEntity, {3, 4, 0});
    if (c.hasController) {
      SetLocal(player, c.local);
    } else {
      // Without the marker, RecordingParts answers Missing.
      engine::DestroyImmediate(Body(player).GetComponent<ControllerMarker>());
    }
    engine::Ref<engine::GameObject> ref(player);
    Remove(player);

    EXPECT_EQ(ref.Get() != nullptr, c.parked);
    EXPECT_EQ(CustomEntityPool::pool.size(), c.parked ? 1U : 0U);
    // The error belongs to the local player alone; an object without a controller is destroyed
    // without this line.
    EXPECT_EQ(ErrorLines("Client entity will not get pooled. Just destroyed completely."), c.local ? 1 : 0);
    // For the other rows the object is gone, so the reference may be used below only in the parked
    // case.
    if (!c.parked) continue;
    EXPECT_TRUE(CustomEntityPool::pool[0] == ref);
    EXPECT_EQ(player.name(), "PooledPlayer");
    EXPECT_EQ(Body(player).transform().position(), kParked);
    EXPECT_FALSE(Body(player).activeSelf());
    EXPECT_EQ(RenderedBody(player).transform().position(), kParked);
    // The order is part of the check: the first-frame reset comes last.
    EXPECT_EQ(parts->resets,
              (std::vector<std::string>{"renderer", "visual effects", "first change", "first frame"}));
  }
}

TEST_F(CustomEntityPoolTest, NextServerPlayerTakesTheParkedObjectWhereItStands) {
  engine::GameObject& first = Make(ReplicationEntityIds::PlayerControllerServerEntity, {3, 4, 0});
  // Both players are made before either is removed; otherwise this call would take the first one
  // back out of the pool.
  engine::GameObject& second = Make(ReplicationEntityIds::PlayerControllerServerEntity, {7, 8, 0});
  Remove(first);
  Remove(second);
  ASSERT_EQ(CustomEntityPool::pool.size(), 2U);

  // The list holds first, then second. Taking one returns first and leaves second, and the
  // requested position (9, 9, 0) is not applied: the body still stands at the parking place.
  engine::GameObject& taken = Make(ReplicationEntityIds::PlayerControllerServerEntity, {9, 9, 0}, kTurned);
  EXPECT_EQ(&taken, &first) << "oldest first";
  EXPECT_EQ(taken.name(), "PooledPlayer");
  EXPECT_EQ(Body(taken).transform().position(), kParked);
  // Parking switched the body off, so reuse has to switch it on again.
  EXPECT_TRUE(Body(taken).activeSelf());
  EXPECT_TRUE(taken.GetComponent<EntityMarker>()->enabled());
  ASSERT_EQ(CustomEntityPool::pool.size(), 1U);
  EXPECT_TRUE(CustomEntityPool::pool[0] == &second);
}

TEST_F(CustomEntityPoolTest, AfterResetPoolTheNextServerPlayerIsBuiltNew) {
  // Made side by side so that two different objects get parked.
  engine::GameObject& other = Make(ReplicationEntityIds::PlayerControllerServerEntity);
  engine::GameObject& gone = Make(ReplicationEntityIds::PlayerControllerServerEntity);
  Remove(other);
  Remove(gone);
  engine::Ref<engine::GameObject> parked(other);
  engine::DestroyImmediate(&gone);  // went with its scene

  // One entry is alive and one already destroyed; the reset has to cope with both, destroy the
  // live one and empty the list.
  CustomEntityPool::ResetPool();
  world.Step(1.0 / 30.0);
  EXPECT_EQ(parked.Get(), nullptr);
  EXPECT_TRUE(CustomEntityPool::pool.empty());
  bool logged = false;
  for (const auto& line : capture.lines) logged |= line.text.ends_with("Resetting pool");
  EXPECT_TRUE(logged);

  engine::GameObject& next = Make(ReplicationEntityIds::PlayerControllerServerEntity);
  EXPECT_EQ(next.name(), kBuiltNew);
}

TEST_F(CustomEntityPoolTest, ParkedObjectsGoneWithTheirSceneAreNotHandedOut) {
  engine::GameObject& other = Make(ReplicationEntityIds::PlayerControllerServerEntity);
  Remove(other);
  // The pool still lists the object at this point, but the entry now refers to nothing.
  engine::DestroyImmediate(&other);

  engine::GameObject& next = Make(ReplicationEntityIds::PlayerControllerServerEntity);
  EXPECT_EQ(next.name(), kBuiltNew);
  // The dead entry was dropped from the list as well as passed over.
  EXPECT_TRUE(CustomEntityPool::pool.empty());
}

TEST_F(CustomEntityPoolTest, WithPoolingOffPlayersAreBuiltAndDestroyed) {
  engine::GameObject& parkedEarlier = Make(ReplicationEntityIds::PlayerControllerServerEntity);
  Remove(parkedEarlier);
  // Switched off only after one player has been parked, so the list holds an entry that must now
  // be left alone.
  pool.poolingEnabled = false;

  engine::GameObject& other = Make(ReplicationEntityIds::PlayerControllerServerEntity);
  EXPECT_NE(&other, &parkedEarlier);
  engine::Ref<engine::GameObject> ref(other);
  Remove(other);
  EXPECT_EQ(ref.Get(), nullptr);
  // The one entry is the player parked earlier: it was neither handed out nor joined by the
  // second.
  EXPECT_EQ(CustomEntityPool::pool.size(), 1U);
}

}  // namespace
}  // namespace Vellgard
