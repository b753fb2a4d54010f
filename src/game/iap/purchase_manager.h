#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/event.h"
#include "game/iap/i_purchaser.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/system/singleton.h"
#include "platform/store_service.h"

namespace Vellgard {

// What the shop calls for prices and purchases. A new purchaser is made at every load of the
// player document, that is after every login, over the root connection of that login.
class PurchaseManager final : public Singleton<PurchaseManager> {
 public:
  using ConnectionSource = std::function<std::shared_ptr<IRootConnection>()>;

  void Setup(std::shared_ptr<platform::IStoreService> store, ConnectionSource rootConnection);

  std::string GetProductCost(PRODUCT_ID id);
  void BuyProduct(PRODUCT_ID id);
  const std::shared_ptr<IPurchaser>& Purchaser() const { return purchaser_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPlayerDataLoaded();

  std::shared_ptr<platform::IStoreService> store_;
  ConnectionSource rootConnection_;
  std::shared_ptr<IPurchaser> purchaser_;
  engine::Subscription subscription_;
};

}  // namespace Vellgard
