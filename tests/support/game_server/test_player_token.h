#pragma once

#include <string>

#include "replication/protocol_token.h"

namespace testsupport {

// The match's connect token as the game server reads it: name, player id, one-time token.
class TestPlayerToken : public replication::ProtocolToken {
 public:
  static constexpr const char* kClassName = "PlayerDataToken";

  TestPlayerToken() = default;
  TestPlayerToken(std::string username, std::string userId, std::string oneTimeToken)
      : Username(std::move(username)), UserID(std::move(userId)), OneTimeToken(std::move(oneTimeToken)) {}

  void Write(replication::BitWriter& writer) const override {
    writer.WriteString(Username);
    writer.WriteString(UserID);
    writer.WriteString(OneTimeToken);
  }
  void Read(replication::BitReader& reader) override {
    Username = reader.ReadString();
    UserID = reader.ReadString();
    OneTimeToken = reader.ReadString();
  }

  std::string Username;
  std::string UserID;
  std::string OneTimeToken;
};

}  // namespace testsupport
