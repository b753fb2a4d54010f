/*
 * Checks the purchaser's whole path: start the store, buy, send the receipt for verification, take
 * over the funds from the server's answer and confirm the purchase with the store. One fixture
 * uses the desktop store, whose callbacks run when the test calls NextFrame; the other uses a
 * scripted store that answers on Deliver and can refuse to start or decline a purchase. Server
 * answers are given by hand through a fake connection, by the index of the request. The tests
 * therefore see the states in between, such as a purchase sent but not yet confirmed.
 */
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
#include "game/services/i_loading_overlay.h"
#include "game/ui/back_key_stack.h"
#include "game/ui/shared_panels.h"
#include "platform/store_service_desktop.h"
#include "support/console_capture.h"
#include "support/fake_root_connection.h"
#include "support/fake_store_service.h"
#include "support/recording_overlay.h"
#include "tessel/networking/incomming_message.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::IncommingMessage;
using Tessel::Networking::ResponseCallback;
using Tessel::Networking::ResponseStatus;
using vellgard_test::FakeRootConnection;

// Builds the body of a successful server answer: a serialized funds record with these two amounts.
Bytes FundsBytes(std::int32_t coins, std::int32_t gems) {
  FundsDbEntry funds;
  funds.Coins = coins;
  funds.Gems = gems;
  return funds.ToBytes();
}

// The receipt is nested text: the purchase JSON is a string inside the payload, and the payload is
// itself dumped to a string inside the receipt. Reading it back takes a parse of the outer object
// and another of the payload.
std::string Receipt(const std::string& json) {
  nlohmann::json payload = {{"json", json}, {"signature", "sig=="}};
  return nlohmann::json{{"Payload", payload.dump()}}.dump();
}

class StorePurchaserTest : public ::testing::Test {
 protected:
  StorePurchaserTest() {
    auto player = std::make_shared<PlayerDbEntry>();
    // Funds is optional and must be filled before Funds() dereferences it. The 100 coins and 5
    // gems are the amounts a refused purchase has to leave alone.
    player->Funds.emplace();
    player->Funds->Coins = 100;
    player->Funds->Gems = 5;
    account.SetPlayer(player);
  }
  // One frame: runs what the store posted to the main thread.
  void NextFrame() {
    // Callbacks posted while these run go into the emptied frame_ and wait for the next call, as
    // they would in a real frame loop.
    auto due = std::move(frame_);
    frame_.clear();
    for (auto& f : due) f();
  }
  // Init only asks the store to start; the frame after it delivers the answer, so the purchaser
  // returned here can already sell.
  std::shared_ptr<StorePurchaser> StartedPurchaser() {
    auto purchaser = std::make_shared<StorePurchaser>(store, connection);
    purchaser->Init();
    NextFrame();
    return purchaser;
  }
  // Looks the record up again on each call, so a check after a server answer sees the current
  // funds. A reference kept across an answer might not.
  const FundsDbEntry& Funds() { return *account.PlayerData()->Funds; }

  // Members are built in this order: the world has to exist before account creates its game
  // object, and it is destroyed after the members below it.
  engine::Engine world_;
  std::vector<std::function<void()>> frame_;
  std::shared_ptr<platform::DesktopStoreService> store = std::make_shared<platform::DesktopStoreService>(
      [this](std::function<void()> f) { frame_.push_back(std::move(f)); });
  std::shared_ptr<FakeRootConnection> connection = std::make_shared<FakeRootConnection>();
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
  vellgard_test::ConsoleCapture console;
};

// Before the store has answered, and for the Unset id even afterwards, the price is the text
// "error" and not an empty string or an exception.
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
  // In this raw literal the order id contains two backslash characters. The escaping done by dump
  // is undone by parsing, so both are still there when the purchaser strips them, and A\\1 reaches
  // the server as A1.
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
  EXPECT_TRUE(console.Has("Pending product. Wait until purchase is finished."));

  EXPECT_TRUE(store->Confirmed().empty());  // only after the server's answer
  // The answer has fewer coins than the player's 100 and far more gems than the 5. Ending at
  // exactly 7 and 250 shows that the record is replaced; adding would give 107 and 255.
  connection->Answer(0, ResponseStatus::Success, FundsBytes(7, 250));
  EXPECT_EQ(Funds().Coins, 7);  // the whole record, not only the gems
  EXPECT_EQ(Funds().Gems, 250);
  EXPECT_EQ(account.PlayerData()->BoughtProducts, std::vector<std::string>{"whatever"});
  ASSERT_EQ(store->Confirmed().size(), 1u);
  EXPECT_EQ(store->Confirmed()[0].productId, "gems2");
  EXPECT_FALSE(purchaser->HasPendingPurchase());
}

// Two different ends are compared. A refusal by the server clears the purchaser's own pending
// purchase, while an unreadable receipt is never sent and leaves it set. In both cases the store
// gets no confirmation and keeps the purchase in its own pending list.
TEST_F(StorePurchaserTest, RefusedOrUnreadablePurchaseLeavesFundsAndStaysPending) {
  struct Case {
    const char* name;
    std::optional<std::string> receipt;  // none: a well-formed one the server refuses
  };
  // The last case is valid JSON at both levels and fails only because the payload has no signature
  // field.
  const Case cases[] = {{"refused", std::nullopt},
                        {"not json", "{Payload: secret-token"},
                        {"no signature", nlohmann::json{{"Payload", R"({"json":"{}"})"}}.dump()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store per case starts with empty confirmed and pending lists. The connection is shared
    // between the cases, so its sent list is cleared by hand.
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
      // The log line gives the length instead of the text: the "not json" receipt is reported as
      // 22 characters, and the check after the loop makes sure its content was not printed.
      EXPECT_TRUE(console.Has("unreadable receipt of " + std::to_string(c.receipt->size()) + " characters"));
    }
    EXPECT_EQ(Funds().Coins, 100);
    EXPECT_EQ(Funds().Gems, 5);
    EXPECT_TRUE(store->Confirmed().empty());
    EXPECT_EQ(store->Pending().size(), 1u);
  }
  EXPECT_FALSE(console.Has("secret-token"));
}

TEST_F(StorePurchaserTest, RedeliveredPurchaseIsVerifiedAndConfirmedAsItself) {
  // The purchase is placed in the store before the purchaser starts, as one left unconfirmed by an
  // earlier run would be. Starting alone must send it; nobody calls BuyProduct.
  store->AddPending({"gems4", "kept-from-last-run", Receipt(R"({"productId":"gems4","token":"tok-4"})")});
  auto purchaser = StartedPurchaser();
  ASSERT_EQ(connection->sent.size(), 1u);  // verified as soon as the store has started
  EXPECT_EQ(connection->Decrypted<GoogleVerifyReceiptRequest>(0).Receipt,
            R"({"productId":"gems4","token":"tok-4"})");

  // A second redelivery arrives before the first is answered; each answer confirms its own.
  purchaser->ProcessPurchase({"gems5", "second", Receipt(R"({"productId":"gems5"})")});
  // The direct call above has already supplied the receipt for the request. This entry gives the
  // store the matching pending purchase, so that there is something to confirm.
  store->AddPending({"gems5", "second", ""});
  ASSERT_EQ(connection->sent.size(), 2u);
  // Answering request 0 while request 1 is open must confirm the first transaction. A purchaser
  // that remembered only the latest purchase would confirm "second" here.
  connection->Answer(0, ResponseStatus::Success, FundsBytes(100, 80));
  ASSERT_EQ(store->Confirmed().size(), 1u);
  EXPECT_EQ(store->Confirmed()[0].transactionId, "kept-from-last-run");
  EXPECT_TRUE(purchaser->HasPendingPurchase());  // the second is still being verified
  connection->Answer(1, ResponseStatus::Success, FundsBytes(100, 95));
  EXPECT_EQ(Funds().Gems, 95);
  ASSERT_EQ(store->Confirmed().size(), 2u);
  EXPECT_EQ(store->Confirmed()[1].transactionId, "second");
  EXPECT_FALSE(purchaser->HasPendingPurchase());
  EXPECT_FALSE(console.Has("tok-4"));  // receipts never reach the log
}

// A validation from outside stands in for the server's answer: the connection never answers in
// this test, yet the purchase is confirmed. With nothing pending the same call confirms nothing.
TEST_F(StorePurchaserTest, ValidatedFromOutsideConfirmsThePendingPurchase) {
  auto purchaser = StartedPurchaser();
  purchaser->OnPurchaseValidated("nothing pending");
  EXPECT_TRUE(store->Confirmed().empty());

  store->SetNextReceipt(Receipt(R"({"orderId":"B2","productId":"gems1"})"));
  purchaser->BuyProduct(PRODUCT_ID::gems1);
  NextFrame();
  ASSERT_TRUE(purchaser->HasPendingPurchase());
  purchaser->OnPurchaseValidated("by the server");
  EXPECT_TRUE(console.Has("OnPurchaseValidated: by the server"));
  ASSERT_EQ(store->Confirmed().size(), 1u);
  EXPECT_EQ(store->Confirmed()[0].productId, "gems1");
  EXPECT_FALSE(purchaser->HasPendingPurchase());
}

// The purchaser against a store the test scripts, with the shared popup and toast panels in
// the scene.
class ScriptedStorePurchaser : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built, so overlay already points to the
  // recorder although it is declared further down.
  ScriptedStorePurchaser() { LoadingOverlay::Set(overlay); }
  // The overlay and the back key entries are reached through static calls and outlive the fixture,
  // so they are put back here to keep one test from affecting the next.
  ~ScriptedStorePurchaser() override {
    LoadingOverlay::Reset();
    BackKeyStack::Entries().clear();
  }
  std::shared_ptr<StorePurchaser> Started() {
    auto purchaser = std::make_shared<StorePurchaser>(store, connection);
    purchaser->Init();
    // The scripted store holds its answers until Deliver, which plays the part of NextFrame in the
    // other fixture.
    store->Deliver();
    return purchaser;
  }

  engine::Engine world_;
  // Has to follow world_, because the panels are built in the scene.
  SharedPanels panels = SharedPanels::Build();
  std::shared_ptr<support::FakeStoreService> store = std::make_shared<support::FakeStoreService>();
  std::shared_ptr<FakeRootConnection> connection = std::make_shared<FakeRootConnection>();
  std::shared_ptr<vellgard_test::RecordingOverlay> overlay =
      std::make_shared<vellgard_test::RecordingOverlay>();
  vellgard_test::ConsoleCapture console;
};

TEST_F(ScriptedStorePurchaser, FailedStartLeavesItUnstartedAndIsNotRetried) {
  struct Case {
    platform::StoreInitFailure reason;
    const char* message;
    const char* line;
  };
  // The store's message is added in parentheses only when there is one; with an empty message the
  // line ends after the reason.
  const Case cases[] = {
      {platform::StoreInitFailure::PurchasingUnavailable, "",
       "Store purchaser initialization failed: PurchasingUnavailable"},
      {platform::StoreInitFailure::NoProductsAvailable, "",
       "Store purchaser initialization failed: NoProductsAvailable"},
      {platform::StoreInitFailure::AppNotKnown, "not in this store",
       "Store purchaser initialization failed: AppNotKnown (not in this store)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    store = std::make_shared<support::FakeStoreService>();
    store->initFailure = support::FakeStoreService::InitFailure{c.reason, c.message};
    // Lines from the previous case would otherwise satisfy the checks that are the same for all
    // three.
    console.lines.clear();
    auto purchaser = Started();
    EXPECT_TRUE(console.Has(c.line));
    EXPECT_FALSE(console.Has("Store purchaser initialized"));

    EXPECT_EQ(purchaser->GetProductCost(PRODUCT_ID::gems1), "error");
    EXPECT_TRUE(console.Has("Store purchaser is not initialized"));
    purchaser->BuyProduct(PRODUCT_ID::gems1);
    store->Deliver();
    EXPECT_TRUE(console.Has("Not initialized"));
    EXPECT_TRUE(store->initiated.empty());
    // Asking for a price and trying to buy have both happened by now, and neither made the
    // purchaser start the store again.
    EXPECT_EQ(store->initializations.size(), 1u);
  }
}

TEST_F(ScriptedStorePurchaser, DeclinedPurchaseShowsThePopupAndTheNextTapBuys) {
  auto purchaser = Started();
  store->decline = "UserCancelled";
  purchaser->BuyProduct(PRODUCT_ID::gems3);
  ASSERT_EQ(store->initiated, std::vector<std::string>{"gems3"});
  EXPECT_FALSE(panels.popUp->IsVisible());  // the store answers a frame later
  store->Deliver();
  EXPECT_TRUE(console.Has("OnPurchaseFailed: FAIL. Product: 'gems3', PurchaseFailureReason: UserCancelled"));
  // The decline produces exactly one overlay event, a hide, so the player is not left behind a
  // loading screen.
  EXPECT_EQ(overlay->events, std::vector<std::string>{"hide"});
  ASSERT_TRUE(panels.popUp->IsVisible());
  EXPECT_EQ(panels.popUp->text->text(), "Purchase failed");
  EXPECT_TRUE(connection->sent.empty());
  EXPECT_TRUE(store->confirmed.empty());
  EXPECT_FALSE(purchaser->HasPendingPurchase());

  store->decline.reset();
  store->receipt = Receipt(R"({"orderId":"C3","productId":"gems3"})");
  // The same purchaser is used again: had the decline left a pending purchase, this call would be
  // refused and nothing sent.
  purchaser->BuyProduct(PRODUCT_ID::gems3);
  store->Deliver();
  ASSERT_EQ(connection->sent.size(), 1u);
  EXPECT_EQ(connection->Decrypted<GoogleVerifyReceiptRequest>(0).Receipt,
            R"({"orderId":"C3","productId":"gems3"})");
}

// Being listed and being for sale are separate. The price of gems2 is still shown, but the
// purchase is stopped before the store is asked, so initiated stays empty.
TEST_F(ScriptedStorePurchaser, ProductTheStoreOffersButDoesNotSellIsNotBought) {
  store->unavailable = {"gems2"};
  auto purchaser = Started();
  EXPECT_EQ(purchaser->GetProductCost(PRODUCT_ID::gems2), store->price);
  purchaser->BuyProduct(PRODUCT_ID::gems2);
  EXPECT_TRUE(store->initiated.empty());
  EXPECT_TRUE(console.Has(
      "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
}

}  // namespace
}  // namespace Vellgard
