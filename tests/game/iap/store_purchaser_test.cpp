#include "game/iap/store_purchaser.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/iap/google_verify_receipt_request.h"
#include "game/network/data_packets/funds_db_entry.h"
#include "game/network/player_account.h"
#include "platform/store_service_desktop.h"
#include "support/console_capture.h"
#include "support/fake_root_connection.h"
#include "tessel/networking/incomming_message.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::IncommingMessage;
using Tessel::Networking::ResponseCallback;
using Tessel::Networking::ResponseStatus;
using vellgard_test::FakeRootConnection;

Bytes FundsBytes(std::int32_t coins, std::int32_t gems) {
  FundsDbEntry funds;
  funds.Coins = coins;
  funds.Gems = gems;
  return funds.ToBytes();
}

std::string Receipt(const std::string& json) {
  nlohmann::json payload = {{"json", json}, {"signature", "sig=="}};
  return nlohmann::json{{"Payload", payload.dump()}}.dump();
}

class StorePurchaserTest : public ::testing::Test {
 protected:
  StorePurchaserTest() {
    auto player = std::make_shared<PlayerDbEntry>();
    player->Funds.emplace();
    player->Funds->Coins = 100;
    player->Funds->Gems = 5;
    account.SetPlayer(player);
  }
  // One frame: runs what the store posted to the main thread.
  void NextFrame() {
    auto due = std::move(frame_);
    frame_.clear();
    for (auto& f : due) f();
  }
  std::shared_ptr<StorePurchaser> StartedPurchaser() {
    auto purchaser = std::make_shared<StorePurchaser>(store, connection);
    purchaser->Init();
    NextFrame();
    return purchaser;
  }
  const FundsDbEntry& Funds() { return *account.PlayerData()->Funds; }
  bool Logged(const std::string& part) {
    for (const auto& line : console.lines)
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  engine::Engine world_;
  std::vector<std::function<void()>> frame_;
  std::shared_ptr<platform::DesktopStoreService> store = std::make_shared<platform::DesktopStoreService>(
      [this](std::function<void()> f) { frame_.push_back(std::move(f)); });
  std::shared_ptr<FakeRootConnection> connection = std::make_shared<FakeRootConnection>();
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
  vellgard_test::ConsoleCapture console;
};

TEST_F(StorePurchaserTest, PricesComeFromTheStoreOnceItHasStarted) {
  auto purchaser = std::make_shared<StorePurchaser>(store, connection);
  purchaser->Init();
  EXPECT_EQ(purchaser->GetProductCost(PRODUCT_ID::gems1), "error");  // the answer is a frame away
  NextFrame();
  EXPECT_EQ(purchaser->GetProductCost(PRODUCT_ID::gems6), "0.99 $");
  EXPECT_EQ(purchaser->GetProductCost(PRODUCT_ID::Unset), "error");
}

TEST_F(StorePurchaserTest, VerifiedPurchaseReplacesTheFundsAndIsConfirmed) {
  auto purchaser = StartedPurchaser();
  store->SetNextReceipt(Receipt(R"({"orderId":"A\\1","productId":"gems2"})"));
  purchaser->BuyProduct(PRODUCT_ID::gems2);
  NextFrame();
  ASSERT_EQ(connection->sent.size(), 1u);
  EXPECT_EQ(connection->sent[0].opCode, 7);
  GoogleVerifyReceiptRequest request = connection->Decrypted<GoogleVerifyReceiptRequest>(0);
  EXPECT_EQ(request.Receipt, R"({"orderId":"A1","productId":"gems2"})");  // backslashes removed
  EXPECT_EQ(request.Signature, "sig==");

  purchaser->BuyProduct(PRODUCT_ID::gems3);  // refused while the first is being verified
  NextFrame();
  EXPECT_EQ(connection->sent.size(), 1u);
  EXPECT_TRUE(Logged("Pending product. Wait until purchase is finished."));

  EXPECT_TRUE(store->Confirmed().empty());  // only after the server's answer
  connection->Answer(0, ResponseStatus::Success, FundsBytes(7, 250));
  EXPECT_EQ(Funds().Coins, 7);  // the whole record, not only the gems
  EXPECT_EQ(Funds().Gems, 250);
  EXPECT_EQ(account.PlayerData()->BoughtProducts, std::vector<std::string>{"whatever"});
  ASSERT_EQ(store->Confirmed().size(), 1u);
  EXPECT_EQ(store->Confirmed()[0].productId, "gems2");
  EXPECT_FALSE(purchaser->HasPendingPurchase());
}

TEST_F(StorePurchaserTest, RefusedOrUnreadablePurchaseLeavesFundsAndStaysPending) {
  struct Case {
    const char* name;
    std::optional<std::string> receipt;  // none: a well-formed one the server refuses
  };
  const Case cases[] = {{"refused", std::nullopt},
                        {"not json", "{Payload: secret-token"},
                        {"no signature", nlohmann::json{{"Payload", R"({"json":"{}"})"}}.dump()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = std::make_shared<platform::DesktopStoreService>(
        [this](std::function<void()> f) { frame_.push_back(std::move(f)); });
    connection->sent.clear();
    auto purchaser = StartedPurchaser();
    store->SetNextReceipt(c.receipt.value_or(Receipt("{}")));
    purchaser->BuyProduct(PRODUCT_ID::gems1);
    NextFrame();
    if (!c.receipt) {
      ASSERT_EQ(connection->sent.size(), 1u);
      connection->Answer(0, ResponseStatus::Failed, Bytes{'n', 'o'});
      EXPECT_FALSE(purchaser->HasPendingPurchase());
    } else {
      EXPECT_TRUE(connection->sent.empty());
      EXPECT_TRUE(purchaser->HasPendingPurchase());
      EXPECT_TRUE(Logged("unreadable receipt of " + std::to_string(c.receipt->size()) + " characters"));
    }
    EXPECT_EQ(Funds().Coins, 100);
    EXPECT_EQ(Funds().Gems, 5);
    EXPECT_TRUE(store->Confirmed().empty());
    EXPECT_EQ(store->Pending().size(), 1u);
  }
  EXPECT_FALSE(Logged("secret-token"));
}

TEST_F(StorePurchaserTest, RedeliveredPurchaseIsVerifiedAndConfirmedAsItself) {
  store->AddPending({"gems4", "kept-from-last-run", Receipt(R"({"productId":"gems4","token":"tok-4"})")});
  auto purchaser = StartedPurchaser();
  ASSERT_EQ(connection->sent.size(), 1u);  // verified as soon as the store has started
  EXPECT_EQ(connection->Decrypted<GoogleVerifyReceiptRequest>(0).Receipt,
            R"({"productId":"gems4","token":"tok-4"})");

  // A second redelivery arrives before the first is answered; each answer confirms its own.
  purchaser->ProcessPurchase({"gems5", "second", Receipt(R"({"productId":"gems5"})")});
  store->AddPending({"gems5", "second", ""});
  ASSERT_EQ(connection->sent.size(), 2u);
  connection->Answer(0, ResponseStatus::Success, FundsBytes(100, 80));
  ASSERT_EQ(store->Confirmed().size(), 1u);
  EXPECT_EQ(store->Confirmed()[0].transactionId, "kept-from-last-run");
  EXPECT_TRUE(purchaser->HasPendingPurchase());  // the second is still being verified
  connection->Answer(1, ResponseStatus::Success, FundsBytes(100, 95));
  EXPECT_EQ(Funds().Gems, 95);
  ASSERT_EQ(store->Confirmed().size(), 2u);
  EXPECT_EQ(store->Confirmed()[1].transactionId, "second");
  EXPECT_FALSE(purchaser->HasPendingPurchase());
  EXPECT_FALSE(Logged("tok-4"));  // receipts never reach the log
}

TEST_F(StorePurchaserTest, ValidatedFromOutsideConfirmsThePendingPurchase) {
  auto purchaser = StartedPurchaser();
  purchaser->OnPurchaseValidated("nothing pending");
  EXPECT_TRUE(store->Confirmed().empty());

  store->SetNextReceipt(Receipt(R"({"orderId":"B2","productId":"gems1"})"));
  purchaser->BuyProduct(PRODUCT_ID::gems1);
  NextFrame();
  ASSERT_TRUE(purchaser->HasPendingPurchase());
  purchaser->OnPurchaseValidated("by the server");
  EXPECT_TRUE(Logged("OnPurchaseValidated: by the server"));
  ASSERT_EQ(store->Confirmed().size(), 1u);
  EXPECT_EQ(store->Confirmed()[0].productId, "gems1");
  EXPECT_FALSE(purchaser->HasPendingPurchase());
}

}  // namespace
}  // namespace Vellgard
