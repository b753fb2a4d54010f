#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game/network/root_master_server/i_root_connection.h"
#include "game/network/root_master_server/root_request_table.h"
#include "tessel/networking/response_status.h"
#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// The one way the game sends a request to the root server: shows the request's loading
// overlay, fetches the connection's AES key, prepares the body as the request table says,
// sends it with the op code, logs the reply, hides the overlay, and on success decrypts and
// reads the reply packet where the table has one. Every way a request can end (no key, a
// failed send, a failure status, a reply that does not decrypt or read) hides the overlay
// and ends in onFailure with a text to show; only a reply that read cleanly reaches onSuccess.
class RootRequest {
 public:
  // Nothing, a plain int32, or a packet's bytes, matching the table's body kind.
  using Data = std::variant<std::monostate, std::int32_t, std::vector<std::uint8_t>>;
  using Failure = std::function<void(Tessel::Networking::ResponseStatus status, const std::string& text)>;

  static constexpr const char* kInvalidReplyText = "Invalid response from the server";

  // The overlay is the LoadingOverlay service.
  explicit RootRequest(std::shared_ptr<IRootConnection> connection);

  static Data Packet(const Tessel::Networking::SerializablePacket& packet) { return packet.ToBytes(); }

  // For requests whose success reply carries nothing.
  void Send(ServerProtocolCodes opCode, Data data, std::function<void()> onSuccess, Failure onFailure) const;

  // For requests whose success reply carries a packet, read into a new Reply.
  template <typename Reply>
  void Send(ServerProtocolCodes opCode, Data data, std::function<void(Reply&)> onSuccess,
            Failure onFailure) const {
    SendWithReader(
        opCode, std::move(data),
        [onSuccess = std::move(onSuccess)](std::span<const std::uint8_t> bytes) -> std::function<void()> {
          auto reply = std::make_shared<Reply>();
          Tessel::Networking::SerializablePacket::FromBytes(bytes, *reply);
          return [onSuccess, reply] { onSuccess(*reply); };
        },
        std::move(onFailure), true);
  }

 private:
  // Reads the reply body and returns what delivers it; throws when the body does not read.
  using Reader = std::function<std::function<void()>(std::span<const std::uint8_t> body)>;

  void SendWithReader(ServerProtocolCodes opCode, Data data, Reader reader, Failure onFailure,
                      bool readsPacket) const;

  std::shared_ptr<IRootConnection> connection_;
};

}  // namespace Vellgard
