#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct StoreProduct {
  std::string id;
  std::string localizedPrice;
  bool availableToPurchase = false;
};

// A payment the store has taken and keeps pending until it is confirmed.
struct StorePurchase {
  std::string productId;
  std::string transactionId;
  std::string receipt;
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreInitFailure reason, const std::string& message) = 0;
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  // The player cancelled or the store declined.
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The platform's in-app purchasing service. Answers come later, on the main thread.
class IStoreService {
 public:
  virtual ~IStoreService() = default;
  // The listener is held weakly; the service keeps calling the one it was started with.
  virtual void Initialize(const std::vector<std::string>& consumableIds, std::weak_ptr<IStoreListener> listener) = 0;
  // Null before initialisation or for an unknown id.
  virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& id) = 0;
  virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
};

}  // namespace platform
