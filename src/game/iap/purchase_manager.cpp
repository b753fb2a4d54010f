/*
 * Passes the shop's calls to a purchaser that exists only once player data has loaded with a store
 * and a root connection at hand. Setup must therefore run before that event; until then prices
 * read "error" and purchases are only logged.
 */
#include "game/iap/purchase_manager.h"

#include "game/iap/store_purchaser.h"
#include "game/network/player_account.h"
#include "base/slog/log.h"

namespace Vellgard {
namespace {

constexpr const char* kNoPurchaser = "No purchaser is assigned for this platform";

}  // namespace

void PurchaseManager::Setup(std::shared_ptr<platform::IStoreService> store, ConnectionSource rootConnection) {
  store_ = std::move(store);
  rootConnection_ = std::move(rootConnection);
}

void PurchaseManager::Start() {
  // The handler holds a Ref and checks it, so an event that arrives after the manager is gone does
  // nothing.
  subscription_ = PlayerAccount::OnPlayerDataLoaded.Add([self = engine::Ref<PurchaseManager>(this)] {
    if (PurchaseManager* manager = self.Get()) manager->OnPlayerDataLoaded();
  });
}

void PurchaseManager::OnDestroy() { subscription_.Reset(); }

void PurchaseManager::OnPlayerDataLoaded() {
  std::shared_ptr<IRootConnection> connection = rootConnection_ ? rootConnection_() : nullptr;
  if (!store_ || !connection) {
    Log::Error(kNoPurchaser);
    return;
  }
  // Must be owned by a shared_ptr, because Init hands the store a weak_from_this.
  purchaser_ = std::make_shared<StorePurchaser>(store_, std::move(connection));
  purchaser_->Init();
}

std::string PurchaseManager::GetProductCost(PRODUCT_ID id) {
  if (!purchaser_) {
    Log::Error(kNoPurchaser);
    return "error";
  }
  return purchaser_->GetProductCost(id);
}

void PurchaseManager::BuyProduct(PRODUCT_ID id) {
  if (!purchaser_) {
    Log::Error(kNoPurchaser);
    return;
  }
  purchaser_->BuyProduct(id);
}

}  // namespace Vellgard
