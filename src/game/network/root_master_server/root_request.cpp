/*
 * Checks a call against the request table, then runs it in two callback stages: the first receives
 * the AES key and builds the body, the second handles the reply. The callbacks own copies of what
 * they need and do not use the RootRequest itself, so it may be destroyed while a request is
 * pending; the connection is locked again when it is needed. A wrong call throws before anything
 * is shown or sent, while later failures such as a missing key or an unreadable reply go to
 * onFailure.
 */
#include "game/network/root_master_server/root_request.h"

#include "engine/exception.h"
#include "game/services/i_loading_overlay.h"
#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"

namespace Vellgard {
namespace {

using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::ResponseStatus;

// Guards the std::get calls in MakeBody, which would throw on the wrong alternative. The zero-byte
// body takes no data from the caller, so it expects monostate just as None does.
bool DataMatches(RootRequestBody body, const RootRequest::Data& data) {
  switch (body) {
    case RootRequestBody::EncryptedPacket:
      return std::holds_alternative<std::vector<std::uint8_t>>(data);
    case RootRequestBody::PlainInt:
      return std::holds_alternative<std::int32_t>(data);
    case RootRequestBody::EncryptedZeroByte:
    case RootRequestBody::None:
      return std::holds_alternative<std::monostate>(data);
  }
  return false;
}

// Only the two encrypted kinds use the key. A None body gives nullopt, which is distinct from an
// empty byte vector.
std::optional<std::vector<std::uint8_t>> MakeBody(const RootRequestSpec& spec, const RootRequest::Data& data,
                                                  IRootConnection& connection, const std::string& key) {
  switch (spec.body) {
    case RootRequestBody::EncryptedPacket:
      return connection.EncryptAES(std::get<std::vector<std::uint8_t>>(data), key);
    case RootRequestBody::PlainInt:
      // Big-endian, so 5 goes out as the bytes 00 00 00 05.
      return Tessel::Networking::EndianBitConverter::Big().GetBytes(std::get<std::int32_t>(data));
    case RootRequestBody::EncryptedZeroByte: {
      const std::uint8_t zero = 0;
      return connection.EncryptAES(std::span<const std::uint8_t>(&zero, 1), key);
    }
    case RootRequestBody::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

RootRequest::RootRequest(std::shared_ptr<IRootConnection> connection) : connection_(std::move(connection)) {
  if (!connection_) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: connection");
}

void RootRequest::Send(ServerProtocolCodes opCode, Data data, std::function<void()> onSuccess,
                       Failure onFailure) const {
  // With no packet to read, the reader ignores the bytes and returns onSuccess itself as the step
  // to deliver.
  SendWithReader(
      opCode, std::move(data),
      [onSuccess = std::move(onSuccess)](std::span<const std::uint8_t>) { return onSuccess; },
      std::move(onFailure), false);
}

void RootRequest::SendWithReader(ServerProtocolCodes opCode, Data data, Reader reader, Failure onFailure,
                                 bool readsPacket) const {
  const RootRequestSpec* spec = RootRequestTable::Find(opCode);
  const std::string name = EnumExt::NameOf(opCode);
  if (spec == nullptr) throw engine::ArgumentException(name + " is not a request the client sends");
  if (!DataMatches(spec->body, data)) throw engine::ArgumentException("Wrong request data for " + name);
  // Keeps the chosen Send overload in step with the table; without it, the plain Send would drop a
  // reply packet unread and still report success.
  if (readsPacket != (spec->reply != RootReplyBody::None)) {
    throw engine::ArgumentException(readsPacket ? name + " answers with no packet"
                                                : name + " answers with a packet");
  }

  const bool overlayShown = spec->loadingText.has_value();
  if (overlayShown) LoadingOverlay::Get().Show(std::string(*spec->loadingText), "Retry", {});

  // The connection may keep the callbacks below until it answers, so they hold it weakly.
  std::weak_ptr<IRootConnection> weakConnection = connection_;
  // Ends a request that fails before its message is sent. The overlay is hidden before onFailure
  // runs, so one that the handler opens is not closed again.
  auto fail = [overlayShown, onFailure](ResponseStatus status, const std::string& text) {
    if (overlayShown) LoadingOverlay::Get().Hide();
    onFailure(status, text);
  };

  // spec can be captured as a bare pointer because it points into the static request table.
  connection_->GetAesKey(
      [=, data = std::move(data), reader = std::move(reader)](const std::optional<std::string>& key) {
        auto connection = weakConnection.lock();
        if (!connection || !key) {
          Log::Error("No AES key for " + name + "; the request is not sent", LogCategory::NETWORK_DATA);
          fail(ResponseStatus::Failed, std::string(spec->noKeyText));
          return;
        }
        std::optional<std::vector<std::uint8_t>> body;
        try {
          body = MakeBody(*spec, data, *connection, *key);
        } catch (const std::exception& e) {
          Log::Error("Could not encrypt " + name, e, LogCategory::NETWORK_DATA);
          fail(ResponseStatus::Failed, std::string(spec->noKeyText));
          return;
        }

        // The key is copied into the reply callback, so the reply is decrypted with the same key
        // the body was built with.
        connection->SendMessage(
            static_cast<std::int16_t>(opCode), std::move(body),
            [=, key = *key](ResponseStatus status, const std::shared_ptr<IIncommingMessage>& reply) {
              Log::Info("Received response from the Root master server: " + name + ", status " +
                            std::to_string(static_cast<int>(status)),
                        LogCategory::NETWORK_DATA);
              if (overlayShown) LoadingOverlay::Get().Hide();
              if (status != ResponseStatus::Success) {
                // A request that was never sent, or timed out locally, may come without a reply.
                const std::string text = reply ? reply->AsString() : std::string();
                Log::Error("Error: '" + text + "'", LogCategory::NETWORK_DATA);
                onFailure(status, text);
                return;
              }
              // Reading and delivering are split: reader runs inside the try, deliver after it. An
              // exception from the caller's onSuccess is therefore not taken for an unreadable
              // reply and does not make onFailure run as well.
              std::function<void()> deliver;
              try {
                if (spec->reply == RootReplyBody::None) {
                  deliver = reader({});
                } else {
                  if (!reply) throw engine::InvalidOperationException("The reply carries no data");
                  if (spec->reply == RootReplyBody::EncryptedPacket) {
                    auto current = weakConnection.lock();
                    if (!current) throw engine::ObjectDisposedException("The root connection is gone");
                    deliver = reader(current->DecryptAES(reply->AsBytes(), key));
                  } else {
                    deliver = reader(reply->AsBytes());
                  }
                }
              } catch (const std::exception& e) {
                Log::Error("Unreadable reply to " + name, e, LogCategory::NETWORK_DATA);
                onFailure(ResponseStatus::Invalid, kInvalidReplyText);
                return;
              }
              Log::Info(name + " succeeded", LogCategory::NETWORK_DATA);
              deliver();
            });
      });
}

}  // namespace Vellgard
