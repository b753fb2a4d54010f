#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store_service.h"

namespace support {

// The platform's purchasing service as the test scripts it: how the start ends, which products
// cannot be bought, whether the store declines a payment. Answers wait, as a real store's do,
// until the test delivers them (the main thread's next frame).
class FakeStoreService final : public platform::IStoreService {
 public:
  struct InitFailure {
    platform::StoreInitFailure reason;
    std::string message;
  };

  // Set: the next start fails so.
  std::optional<InitFailure> initFailure;
  // Offered, but not available for purchase.
  std::set<std::string> unavailable;
  // Set: every purchase is declined with this reason.
  std::optional<std::string> decline;
  std::string price = "1,99 EUR";
  std::string receipt;

  std::vector<std::vector<std::string>> initializations;
  std::vector<std::string> initiated;
  std::vector<platform::StorePurchase> confirmed;

  void Initialize(const std::vector<std::string>& consumableIds,
                  std::weak_ptr<platform::IStoreListener> listener) override {
    initializations.push_back(consumableIds);
    listener_ = listener;
    answers_.push_back([this, consumableIds, failure = initFailure] {
      auto listener = listener_.lock();
      if (!listener) return;
      if (failure) {
        listener->OnInitializeFailed(failure->reason, failure->message);
        return;
      }
      for (const std::string& id : consumableIds) products_[id] = {id, price, !unavailable.contains(id)};
      listener->OnInitialized();
    });
  }
  const platform::StoreProduct* FindProduct(const std::string& id) const override {
    auto found = products_.find(id);
    return found == products_.end() ? nullptr : &found->second;
  }
  void InitiatePurchase(const std::string& id) override {
    initiated.push_back(id);
    platform::StorePurchase purchase{id, "fake-" + std::to_string(initiated.size()), receipt};
    answers_.push_back([this, purchase, declined = decline] {
      auto listener = listener_.lock();
      if (!listener) return;
      if (declined) {
        listener->OnPurchaseFailed(purchase.productId, *declined);
      } else {
        listener->ProcessPurchase(purchase);
      }
    });
  }
  void ConfirmPendingPurchase(const platform::StorePurchase& purchase) override {
    confirmed.push_back(purchase);
  }

  // Runs the answers given so far.
  void Deliver() {
    auto due = std::exchange(answers_, {});
    for (auto& answer : due) answer();
  }

 private:
  std::weak_ptr<platform::IStoreListener> listener_;
  std::map<std::string, platform::StoreProduct> products_;
  std::vector<std::function<void()>> answers_;
};

}  // namespace support
