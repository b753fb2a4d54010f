#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tessel/networking/delegates.h"

namespace Vellgard {

// What a root request needs of the root connection: its AES key (fetched once over the
// key exchange, then cached), the payload cipher under that key, and a request send.
class IRootConnection {
 public:
  using KeyCallback = std::function<void(const std::optional<std::string>& key)>;

  virtual ~IRootConnection() = default;
  // Nothing when no key could be obtained. May call back at once.
  virtual void GetAesKey(KeyCallback callback) = 0;
  virtual std::vector<std::uint8_t> EncryptAES(std::span<const std::uint8_t> data,
                                               const std::string& key) = 0;
  virtual std::vector<std::uint8_t> DecryptAES(std::span<const std::uint8_t> data,
                                               const std::string& key) = 0;
  // Sends with an acknowledgement id and the default time-out; the callback runs exactly once.
  virtual void SendMessage(std::int16_t opCode, std::optional<std::vector<std::uint8_t>> data,
                           Tessel::Networking::ResponseCallback callback) = 0;
};

}  // namespace Vellgard
