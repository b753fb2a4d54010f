#include "game/iap/purchase_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/network/player_account.h"
#include "platform/store_service_desktop.h"
#include "support/fake_root_connection.h"

namespace Vellgard {
namespace {

TEST(PurchaseManagerTest, EachPlayerDocumentLoadMakesANewPurchaser) {
  engine::Engine world;
  std::vector<std::function<void()>> frame;
  auto store = std::make_shared<platform::DesktopStoreService>([&](std::function<void()> f) { frame.push_back(f); });
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
  PurchaseManager& manager = engine::GameObject::Create("purchases").AddComponent<PurchaseManager>();
  manager.Setup(store, [] { return std::make_shared<vellgard_test::FakeRootConnection>(); });
  world.Step();

  EXPECT_EQ(manager.GetProductCost(PRODUCT_ID::gems1), "error");  // no document yet
  manager.BuyProduct(PRODUCT_ID::gems1);

  account.SetPlayer(std::make_shared<PlayerDbEntry>());
  for (auto& f : frame) f();
  auto first = manager.Purchaser();
  ASSERT_TRUE(first);
  EXPECT_EQ(manager.GetProductCost(PRODUCT_ID::gems3), "0.99 $");

  account.SetPlayer(std::make_shared<PlayerDbEntry>());  // a later login
  EXPECT_NE(manager.Purchaser(), first);
  EXPECT_EQ(store->InitializeCalls(), 1);  // the store is started once per run
  EXPECT_EQ(manager.GetProductCost(PRODUCT_ID::gems3), "0.99 $");
}

}  // namespace
}  // namespace Vellgard
