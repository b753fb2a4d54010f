#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/iap/i_purchaser.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "platform/store_service.h"

namespace Vellgard {

// Sells the gem packs through the platform store. A payment the store reports is sent to the
// root server for checking; only after the server credited it is it confirmed to the store,
// so a payment whose check failed is handed over again at a later start.
class StorePurchaser final : public IPurchaser,
                             public platform::IStoreListener,
                             public std::enable_shared_from_this<StorePurchaser> {
 public:
  StorePurchaser(std::shared_ptr<platform::IStoreService> store, std::shared_ptr<IRootConnection> connection);

  void Init() override;
  std::string GetProductCost(PRODUCT_ID id) override;
  void BuyProduct(PRODUCT_ID id) override;
  void OnPurchaseValidated(const std::string& text) override;

  void OnInitialized() override;
  void OnInitializeFailed(platform::StoreInitFailure reason, const std::string& message) override;
  void ProcessPurchase(const platform::StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

  bool HasPendingPurchase() const { return pendingPurchase_.has_value(); }

 private:
  bool Initialized() const;
  void ValidateOnServer(const platform::StorePurchase& purchase);

  std::shared_ptr<platform::IStoreService> store_;
  std::shared_ptr<IRootConnection> connection_;
  std::map<PRODUCT_ID, std::string> products_;
  // The payment being verified, known by product and transaction so that the reply confirms
  // exactly the payment it answers, also when the store redelivers one.
  std::optional<platform::StorePurchase> pendingPurchase_;

  // The service is started once per run and stays started for every later purchaser.
  static inline std::weak_ptr<platform::IStoreService> initializedStore_;
};

}  // namespace Vellgard
