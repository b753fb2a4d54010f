/*
 * Runs a purchase from the shop's call to the store's confirmation. Init registers the product
 * ids, and prices and purchases are refused until OnInitialized has recorded the store. BuyProduct
 * only starts the store's flow; the payment comes back through ProcessPurchase, which remembers it
 * and sends its receipt to the root server. The server's reply updates the player's funds,
 * confirms the payment and clears the pending one, while a refusal only clears it.
 */
#include "game/iap/store_purchaser.h"

#include <exception>
#include <vector>

#include "game/client/analytics_manager.h"
#include "game/iap/store_receipt.h"
#include "game/network/data_packets/funds_db_entry.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/root_request.h"
#include "base/slog/log.h"
#include "game/services/i_loading_overlay.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/text_manager.h"

namespace Vellgard {
namespace {

void Toast(const std::string& text) {
  if (engine::Ref<TextManager> toast = TextManager::Instance()) toast->Show(text, 1, TEXT_COLOR::White);
}

const char* NameOf(platform::StoreInitFailure reason) {
  switch (reason) {
    case platform::StoreInitFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case platform::StoreInitFailure::NoProductsAvailable:
      return "NoProductsAvailable";
    case platform::StoreInitFailure::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value outside the cases above.
  return "Unknown";
}

}  // namespace

StorePurchaser::StorePurchaser(std::shared_ptr<platform::IStoreService> store,
                               std::shared_ptr<IRootConnection> connection)
    : store_(std::move(store)), connection_(std::move(connection)) {
  for (auto id : {PRODUCT_ID::gems1, PRODUCT_ID::gems2, PRODUCT_ID::gems3, PRODUCT_ID::gems4, PRODUCT_ID::gems5,
                  PRODUCT_ID::gems6}) {
    // The dereference relies on StoreIdOf having a name for each of these six ids; a pack added
    // here needs its range widened too.
    products_[id] = *StoreIdOf(id);
  }
}

bool StorePurchaser::Initialized() const {
  auto store = initializedStore_.lock();
  // Compares the objects, so a start recorded for one store does not count for another, and an
  // expired record counts as not started.
  return store && store == store_;
}

void StorePurchaser::Init() {
  if (Initialized()) {
    Log::Error("Initialized already.");
    return;
  }
  std::vector<std::string> ids;
  for (const auto& [id, storeId] : products_) ids.push_back(storeId);
  // The store gets a weak pointer to its listener, so it does not keep this purchaser alive.
  store_->Initialize(ids, weak_from_this());
}

void StorePurchaser::OnInitialized() {
  Log::Info("Store purchaser initialized");
  initializedStore_ = store_;
}

void StorePurchaser::OnInitializeFailed(platform::StoreInitFailure reason, const std::string& message) {
  Log::Error(std::string("Store purchaser initialization failed: ") + NameOf(reason) +
             (message.empty() ? "" : " (" + message + ")"));
}

std::string StorePurchaser::GetProductCost(PRODUCT_ID id) {
  if (!Initialized()) {
    Log::Error("Store purchaser is not initialized");
    return "error";
  }
  auto storeId = products_.find(id);
  // Null covers both an id outside the map, such as Unset, and a product the store does not know.
  const platform::StoreProduct* product = storeId == products_.end() ? nullptr : store_->FindProduct(storeId->second);
  if (!product) {
    Log::Error("Unable to get product " + StoreIdOf(id).value_or(id == PRODUCT_ID::Unset ? "Unset" : std::to_string(static_cast<int>(id))) + "'s cost: no such product");
    return "error";
  }
  return product->localizedPrice;
}

void StorePurchaser::BuyProduct(PRODUCT_ID id) {
  if (!Initialized()) {
    Log::Error("Not initialized");
    return;
  }
  // The field is set when the store delivers a payment, so this refuses a new purchase while a
  // receipt is being checked.
  if (pendingPurchase_) {
    Toast("Pending purchase, waiting until finished.");
    Log::Error("Pending product. Wait until purchase is finished.");
    return;
  }
  auto storeId = products_.find(id);
  const platform::StoreProduct* product = storeId == products_.end() ? nullptr : store_->FindProduct(storeId->second);
  if (product && product->availableToPurchase) {
    Log::Info("Purchasing product asychronously: '" + product->id + "'");
    store_->InitiatePurchase(product->id);
  } else {
    Log::Error("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
}

void StorePurchaser::ProcessPurchase(const platform::StorePurchase& purchase) {
  // Stored before the request is sent, because the reply handlers compare against it.
  pendingPurchase_ = purchase;
  ValidateOnServer(purchase);
  // The payment stays pending with the store until the server has credited it.
}

void StorePurchaser::ValidateOnServer(const platform::StorePurchase& purchase) {
  // The receipt is the player's proof of payment: it never goes to the log.
  Log::Info("Validating the receipt of " + purchase.productId);
  GoogleVerifyReceiptRequest request;
  try {
    // An unreadable receipt throws; nothing is then sent to the server and the payment is not
    // confirmed.
    request = ReadStoreReceipt(purchase.receipt);
  } catch (const std::exception& e) {
    Log::Error("Unable to validate a product: unreadable receipt of " + std::to_string(purchase.receipt.size()) +
               " characters");
    Toast("Unable to validate the purchase");
    return;
  }

  // The reply may come after this purchaser is gone, so the handlers hold it weakly and lock it
  // when they run.
  std::weak_ptr<StorePurchaser> weak = weak_from_this();
  auto finish = [weak, purchase] {
    auto self = weak.lock();
    if (!self || !self->pendingPurchase_) return;
    // Both ids must match: a late reply for one transaction leaves a different pending one in
    // place, even for the same product.
    if (self->pendingPurchase_->productId == purchase.productId &&
        self->pendingPurchase_->transactionId == purchase.transactionId) {
      self->pendingPurchase_.reset();
    }
  };
  RootRequest(connection_).Send<FundsDbEntry>(
      ServerProtocolCodes::ROOT_CLIENT_BUYS_GOOGLE, RootRequest::Packet(request),
      [weak, purchase, finish](FundsDbEntry& funds) {
        Log::Info("<color=green>Google purchase verified!</color>", LogCategory::NETWORK_DATA);
        if (engine::Ref<PlayerAccount> account = PlayerAccount::Instance()) {
          account->UpdateFunds(funds);
          account->AddBoughtProduct("whatever");
        }
        Log::Info("Player founds updated to: {\"Coins\":" + std::to_string(funds.Coins) +
                  ",\"Gems\":" + std::to_string(funds.Gems) + "}");
        Toast("Purchase completed!");
        // Confirms the captured purchase rather than the pending field, which a later delivery may
        // have replaced. It comes after the funds update, so the store closes the payment only
        // once the credit has arrived.
        if (auto self = weak.lock()) self->store_->ConfirmPendingPurchase(purchase);
        if (engine::Ref<AnalyticsManager> analytics = AnalyticsManager::Instance()) {
          analytics->LogPurchaseCompleted(purchase.productId);
        }
        finish();
      },
      [finish](Tessel::Networking::ResponseStatus, const std::string& text) {
        Log::Error("Unable to verify Google purchase");
        Toast(text);
        // Clears the pending payment without confirming it, so the player can buy again while the
        // store still holds this one.
        finish();
      });
}

void StorePurchaser::OnPurchaseValidated(const std::string& text) {
  Log::Info("OnPurchaseValidated: " + text);
  // Confirmation has to come before the reset below, which empties the value it passes.
  if (pendingPurchase_) store_->ConfirmPendingPurchase(*pendingPurchase_);
  Toast("Purchase completed (2)!");
  pendingPurchase_.reset();
}

// Only informs the player: it hides the loading overlay, shows a pop-up and leaves any pending
// payment as it is.
void StorePurchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  Log::Error("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " + reason);
  LoadingOverlay::Get().Hide();
  if (engine::Ref<PopUpMessage> popup = PopUpMessage::Instance()) popup->SetNShow("Purchase failed");
}

}  // namespace Vellgard
