/*
 * Runs the purchase manager against the desktop store and a fake server connection to see what a
 * repeated login changes. The store's answers are queued in a vector and run by hand, so a test
 * decides when a frame has passed. A login is a new player document given to the account: it
 * brings a new purchaser, while the store stays initialized once. The second test then pushes
 * purchases through receipt, verification request and server answer.
 */
#include "game/iap/purchase_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/network/data_packets/funds_db_entry.h"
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
  // The old purchaser is still held by first, so its address cannot be reused and a different
  // pointer really means a new object.
  EXPECT_NE(manager.Purchaser(), first);
  EXPECT_EQ(store->InitializeCalls(), 1);  // the store is started once per run
  EXPECT_EQ(manager.GetProductCost(PRODUCT_ID::gems3), "0.99 $");
}

// The store keeps calling the purchaser that started it; nothing else holds that one once a
// later login has made a new purchaser, and the purchase must still be verified.
TEST(PurchaseManagerTest, APurchaseAfterAReLoginIsStillVerified) {
  engine::Engine world;
  std::vector<std::function<void()>> frame;
  auto runFrame = [&] {
    // Taking the due callbacks out first lets a callback post another one without growing the
    // vector being walked; the new one waits for the next frame.
    auto due = std::move(frame);
    frame.clear();
    for (auto& f : due) f();
  };
  auto store =
      std::make_shared<platform::DesktopStoreService>([&](std::function<void()> f) { frame.push_back(f); });
  std::vector<std::shared_ptr<vellgard_test::FakeRootConnection>> connections;
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
  PurchaseManager& manager = engine::GameObject::Create("purchases").AddComponent<PurchaseManager>();
  // The factory records the connections in the order they are asked for, so front() belongs to the
  // purchaser of the first login.
  manager.Setup(
      store, [&] { return connections.emplace_back(std::make_shared<vellgard_test::FakeRootConnection>()); });
  world.Step();
  auto login = [&] {
    auto player = std::make_shared<PlayerDbEntry>();
    player->Funds.emplace();
    account.SetPlayer(player);
    runFrame();
  };
  auto buy = [&](PRODUCT_ID id, const char* storeId, std::int32_t gems) {
    const std::string json =
        std::string(R"({"orderId":"o-)") + storeId + R"(","productId":")" + storeId + R"("})";
    nlohmann::json payload = {{"json", json}, {"signature", "sig=="}};
    store->SetNextReceipt(nlohmann::json{{"Payload", payload.dump()}}.dump());
    manager.BuyProduct(id);
    runFrame();
    auto& sent = connections.front()->sent;  // the starting purchaser's connection
    ASSERT_FALSE(sent.empty()) << storeId << " was not sent for verification";
    FundsDbEntry funds;
    funds.Gems = gems;
    // The newest request is answered, which on the second purchase is not index 0.
    connections.front()->Answer(sent.size() - 1, Tessel::Networking::ResponseStatus::Success,
                                funds.ToBytes());
    // PlayerData() is read again here, so after the second login the 90 gems must land in the new
    // document.
    EXPECT_EQ(account.PlayerData()->Funds->Gems, gems) << storeId;
  };

  login();
  buy(PRODUCT_ID::gems2, "gems2", 40);
  login();
  buy(PRODUCT_ID::gems3, "gems3", 90);
  EXPECT_EQ(store->Confirmed().size(), 2u);
  EXPECT_EQ(store->InitializeCalls(), 1);
}

}  // namespace
}  // namespace Vellgard
