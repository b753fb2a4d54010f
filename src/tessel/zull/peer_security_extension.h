#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Tessel::MasterServer {

// What a server keeps about each peer's security; the client only defines it.
struct PeerSecurityExtension {
  int32_t PermissionLevel = 0;
  std::string AesKey;
  std::vector<uint8_t> AesKeyEncrypted;
  std::array<uint8_t, 16> UniqueGuid{};
};

}  // namespace Tessel::MasterServer
