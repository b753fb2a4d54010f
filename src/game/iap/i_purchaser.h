#pragma once

#include <string>

#include "game/iap/product_id.h"

namespace Vellgard {

class IPurchaser {
 public:
  virtual ~IPurchaser() = default;
  virtual void Init() = 0;
  // The store's localized price, or "error".
  virtual std::string GetProductCost(PRODUCT_ID id) = 0;
  virtual void BuyProduct(PRODUCT_ID id) = 0;
  // Finishes the pending purchase as validated.
  virtual void OnPurchaseValidated(const std::string& text) = 0;
};

}  // namespace Vellgard
