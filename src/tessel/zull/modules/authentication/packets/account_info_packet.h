#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// A logged-in account as a master server describes it.
class AccountInfoPacket final : public Networking::Packet<AccountInfoPacket> {
 public:
  std::string UserID;
  std::string Username;
  int32_t AccountType = 0;
  bool IsEmailConfirmed = false;
  // Missing is written as length 0 and reads back empty.
  std::optional<Networking::StringDictionary> Properties;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(UserID, Username, AccountType, IsEmailConfirmed, Properties);
  }
};

}  // namespace Tessel::MasterServer
