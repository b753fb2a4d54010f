#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/network/root_master_server/server_protocol_codes.h"

namespace Vellgard {

// What a request carries.
enum class RootRequestBody {
  EncryptedPacket,  // the packet's bytes, encrypted
  PlainInt,         // a big-endian int32, not encrypted
  EncryptedZeroByte,
  None,
};

// What a successful reply carries.
enum class RootReplyBody { None, EncryptedPacket, PlainPacket };

struct RootRequestSpec {
  ServerProtocolCodes opCode;
  // Shown with the "Retry" label while the request runs; none for the quiet requests.
  std::optional<std::string_view> loadingText;
  RootRequestBody body;
  RootReplyBody reply;
  // Shown when the connection's key could not be obtained.
  std::string_view noKeyText;
};

// The requests the game client sends to the root server.
class RootRequestTable {
 public:
  static std::span<const RootRequestSpec> All();
  // Nothing for the codes the client does not send.
  static const RootRequestSpec* Find(ServerProtocolCodes opCode);
};

}  // namespace Vellgard
