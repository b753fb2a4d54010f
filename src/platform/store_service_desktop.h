#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/post_to_main_thread.h"
#include "platform/store_service.h"

namespace platform {

// The desktop stand-in of the purchasing service. Every answer goes through the post function,
// so it arrives on the main thread a frame later. A purchase of a known product succeeds with a
// generated receipt; unconfirmed purchases are redelivered at the next Initialize.
class DesktopStoreService final : public IStoreService,
                                  public std::enable_shared_from_this<DesktopStoreService> {
 public:
  explicit DesktopStoreService(PostToMainThread post, std::string price = "0.99 $");

  void Initialize(const std::vector<std::string>& consumableIds,
                  std::weak_ptr<IStoreListener> listener) override;
  const StoreProduct* FindProduct(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  void ConfirmPendingPurchase(const StorePurchase& purchase) override;

  // A pending purchase (e.g. one kept from an earlier run) to redeliver at the next Initialize.
  void AddPending(StorePurchase purchase) { pending_.push_back(std::move(purchase)); }
  // Receipt of the next purchase; a generated one otherwise.
  void SetNextReceipt(std::string receipt) { nextReceipt_ = std::move(receipt); }

  const std::vector<StorePurchase>& Pending() const { return pending_; }
  const std::vector<StorePurchase>& Confirmed() const { return confirmed_; }
  int InitializeCalls() const { return initializeCalls_; }

 private:
  PostToMainThread post_;
  std::string price_;
  std::weak_ptr<IStoreListener> listener_;
  std::map<std::string, StoreProduct> products_;
  std::vector<StorePurchase> pending_;
  std::vector<StorePurchase> confirmed_;
  std::string nextReceipt_;
  int initializeCalls_ = 0;
  int nextTransaction_ = 1;
};

}  // namespace platform
