/*
 * Plays a store in memory: Initialize publishes a catalogue, InitiatePurchase puts a payment on
 * the pending list, and ConfirmPendingPurchase moves it to the confirmed list. Results reach the
 * listener through posted closures that hold it weakly, so an answer is dropped once the listener
 * has gone. The catalogue stays empty until the first posted Initialize answer has run, so a
 * purchase started before then fails.
 */
#include "platform/store_service_desktop.h"

#include <algorithm>

namespace platform {

DesktopStoreService::DesktopStoreService(PostToMainThread post, std::string price)
    : post_(std::move(post)), price_(std::move(price)) {}

void DesktopStoreService::Initialize(const std::vector<std::string>& consumableIds,
                                     std::weak_ptr<IStoreListener> listener) {
  ++initializeCalls_;
  listener_ = listener;
  std::map<std::string, StoreProduct> products;
  for (const std::string& id : consumableIds) products[id] = StoreProduct{id, price_, true};
  // Fixed at this call: a purchase started before the closure runs is delivered by its own post,
  // not a second time here.
  std::vector<StorePurchase> redeliver = pending_;
  // Made with make_shared; the answer may arrive after the service is gone.
  post_([weak = weak_from_this(), listener, products = std::move(products),
         redeliver = std::move(redeliver)]() mutable {
    auto self = weak.lock();
    if (!self) return;
    self->products_ = std::move(products);
    auto l = listener.lock();
    if (!l) return;
    l->OnInitialized();
    for (const StorePurchase& purchase : redeliver) {
      if (auto again = listener.lock()) again->ProcessPurchase(purchase);
    }
  });
}

const StoreProduct* DesktopStoreService::FindProduct(const std::string& id) const {
  auto found = products_.find(id);
  return found == products_.end() ? nullptr : &found->second;
}

void DesktopStoreService::InitiatePurchase(const std::string& id) {
  std::weak_ptr<IStoreListener> listener = listener_;
  if (!FindProduct(id)) {
    post_([listener, id] {
      if (auto l = listener.lock()) l->OnPurchaseFailed(id, "ProductUnavailable");
    });
    return;
  }
  StorePurchase purchase{id, "desktop-" + std::to_string(nextTransaction_++), nextReceipt_};
  if (purchase.receipt.empty()) {
    purchase.receipt =
        R"({"Payload":"{\"json\":\"{\\\"productId\\\":\\\")" + id + R"(\\\"}\",\"signature\":\"desktop\"}"})";
  }
  nextReceipt_.clear();
  // Listed before its delivery is posted, so the listener can confirm it from inside
  // ProcessPurchase.
  pending_.push_back(purchase);
  post_([listener, purchase] {
    if (auto l = listener.lock()) l->ProcessPurchase(purchase);
  });
}

void DesktopStoreService::ConfirmPendingPurchase(const StorePurchase& purchase) {
  auto found = std::find_if(pending_.begin(), pending_.end(), [&](const StorePurchase& p) {
    return p.productId == purchase.productId && p.transactionId == purchase.transactionId;
  });
  // A purchase that is no longer pending is ignored, so a repeated confirmation adds nothing to
  // the confirmed list.
  if (found == pending_.end()) return;
  confirmed_.push_back(*found);
  pending_.erase(found);
}

}  // namespace platform
