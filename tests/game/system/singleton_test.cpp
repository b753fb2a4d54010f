/*
 * Checks who holds the singleton slot: the first instance enabled keeps it until destroyed, and
 * another takes it only when it is enabled while the slot is empty.
 */
#include "game/system/singleton.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"

namespace {

class Manager : public Vellgard::Singleton<Manager> {
 public:
  int initialized = 0;

 protected:
  void Initialize() override { ++initialized; }
};

TEST(Singleton, FirstEnabledRegistersEveryEnableInitialisesDestroyedReadsNone) {
  engine::Engine world;
  EXPECT_EQ(Manager::Instance(), nullptr);

  Manager& first = engine::GameObject::Create("first").AddComponent<Manager>();
  Manager& second = engine::GameObject::Create("second").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance().Get(), &first);
  EXPECT_EQ(first.initialized, 1);
  EXPECT_EQ(second.initialized, 1);

  // Re-enabling initialises again, without taking over.
  second.SetEnabled(false);
  second.SetEnabled(true);
  EXPECT_EQ(second.initialized, 2);
  EXPECT_EQ(Manager::Instance().Get(), &first);

  engine::DestroyImmediate(first.gameObject());
  // The second instance is still enabled, yet the empty slot does not promote it; it has to go
  // through disable and enable, because registration runs on enabling.
  EXPECT_EQ(Manager::Instance(), nullptr);

  second.SetEnabled(false);
  EXPECT_EQ(Manager::Instance(), nullptr);
  second.SetEnabled(true);
  EXPECT_EQ(Manager::Instance().Get(), &second);
  EXPECT_EQ(second.initialized, 3);
}

}  // namespace
