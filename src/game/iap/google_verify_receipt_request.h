#pragma once

#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// A store purchase for the root server to check: the purchase data and the store's signature.
class GoogleVerifyReceiptRequest final : public Tessel::Networking::SerializablePacket {
 public:
  std::optional<std::string> Receipt;
  std::optional<std::string> Signature;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
