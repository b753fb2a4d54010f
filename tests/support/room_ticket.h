#pragma once

#include <optional>
#include <string>

namespace support {

// The one-time token of a room key, which the stand-in root server issues and the stand-in
// game server checks without talking to it: a random nonce and its HMAC-SHA256 under a key
// both are started with, as "nonce.mac" in hex.
class RoomTicket {
 public:
  // The environment variable scripts/run passes the shared key in.
  static constexpr const char* kKeyVariable = "VELLGARD_ROOM_KEY";

  explicit RoomTicket(std::string key) : key_(std::move(key)) {}

  // The key of kKeyVariable; nothing when it is not set or empty.
  static std::optional<std::string> KeyFromEnvironment();

  std::string Issue() const;
  bool Verify(const std::string& ticket) const;

 private:
  std::string Mac(const std::string& nonce) const;

  std::string key_;
};

}  // namespace support
