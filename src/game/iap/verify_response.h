#pragma once

#include <string>
#include <vector>

namespace Vellgard {

// One product a receipt check confirmed.
struct VerifiedProduct {
  std::string transactionId;
  std::string productId;
};

// The products a receipt check confirmed.
struct VerifyResponse {
  std::vector<VerifiedProduct> Products;
};

}  // namespace Vellgard
