/*
 * Follows component instances through a pool built around a template. A request takes the most
 * recently stored live instance, and otherwise gets the template (once, unless excluded) or a copy
 * of it. Instances are handed out and stored inactive, so activating them is up to the caller.
 */
#include "tessel/utils/generic_pool.h"

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"

namespace {

using Tessel::Utils::GenericPool;

class Item : public engine::Behaviour {};

class GenericPoolTest : public ::testing::Test {
 protected:
  // Declared first so that the engine exists when the item below is created.
  engine::Engine world;
  Item& item = engine::GameObject::Create("item").AddComponent<Item>();
};

TEST_F(GenericPoolTest, TemplateFirstThenCopiesAndStoredInstancesLastInFirstOut) {
  GenericPool<Item> pool(&item);
  EXPECT_FALSE(item.gameObject().activeSelf());

  Item& first = pool.GetResource();
  EXPECT_EQ(&first, &item);
  Item& copy = pool.GetResource();
  EXPECT_NE(&copy, &item);
  EXPECT_FALSE(copy.gameObject().activeSelf());

  copy.gameObject().SetActive(true);
  pool.Store(copy);
  pool.Store(first);
  EXPECT_FALSE(copy.gameObject().activeSelf());
  EXPECT_EQ(&pool.GetResource(), &first);
  EXPECT_EQ(&pool.GetResource(), &copy);
}

TEST_F(GenericPoolTest, WithoutOriginalCleanupAndDestroyedInstances) {
  // With true the template itself is held back, so even the first request yields a copy.
  GenericPool<Item> pool(&item, true);
  Item& made = pool.GetResource();
  EXPECT_NE(&made, &item);

  pool.Store(made);
  // Cleanup forgets the stored instance, yet it can be stored again below.
  pool.Cleanup();
  EXPECT_NE(&pool.GetResource(), &made);

  // A pooled instance destroyed meanwhile is skipped, not handed out.
  Item& doomed = pool.GetResource();
  pool.Store(made);
  // Stored last, so it would be the next one out if it were still alive.
  pool.Store(doomed);
  engine::DestroyImmediate(doomed.gameObject());
  EXPECT_EQ(&pool.GetResource(), &made);
}

TEST_F(GenericPoolTest, NullTemplateIsRejected) {
  try {
    GenericPool<Item> pool(nullptr);
    FAIL() << "no exception";
  } catch (const engine::NullReferenceException& e) {
    EXPECT_EQ(e.Message(), "Generic pool received a null as a template");
  }
}

}  // namespace
