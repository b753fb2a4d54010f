#pragma once

#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Vellgard {

// A store purchase for the root server to check: the purchase data and the store's signature.
class GoogleVerifyReceiptRequest final : public Tessel::Networking::Packet<GoogleVerifyReceiptRequest> {
 public:
  std::optional<std::string> Receipt;
  std::optional<std::string> Signature;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Receipt, Signature);
  }
};

}  // namespace Vellgard
