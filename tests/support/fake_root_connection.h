#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/network/root_master_server/i_root_connection.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/serializable_packet.h"
#include "tessel/zull/aes_payload_cipher.h"

namespace vellgard_test {

// The root server side of the game's requests: the real payload cipher, and every send
// kept until the test answers it.
class FakeRootConnection final : public Vellgard::IRootConnection {
 public:
  using Bytes = std::vector<std::uint8_t>;
  struct Sent {
    std::int16_t opCode;
    std::optional<Bytes> data;
    Tessel::Networking::ResponseCallback callback;
  };
  std::vector<Sent> sent;
  // Reset it to play a connection that has no key.
  std::optional<std::string> key = "root-key";
  int keyRequests = 0;

  void GetAesKey(KeyCallback callback) override {
    ++keyRequests;
    callback(key);
  }
  Bytes EncryptAES(std::span<const std::uint8_t> data, const std::string& k) override {
    return cipher_.Encrypt(data, k);
  }
  Bytes DecryptAES(std::span<const std::uint8_t> data, const std::string& k) override {
    return cipher_.Decrypt(data, k);
  }
  void SendMessage(std::int16_t opCode, std::optional<Bytes> data,
                   Tessel::Networking::ResponseCallback callback) override {
    sent.push_back({opCode, std::move(data), std::move(callback)});
  }

  // The packet of send i, decrypted with the connection's key.
  template <typename P>
  P Decrypted(std::size_t i) const {
    P packet;
    Tessel::Networking::SerializablePacket::FromBytes(cipher_.Decrypt(*sent.at(i).data, *key), packet);
    return packet;
  }
  // Without a body the reply carries no message, as after a time-out.
  void Answer(std::size_t i, Tessel::Networking::ResponseStatus status, std::optional<Bytes> body) {
    std::shared_ptr<Tessel::Networking::IIncommingMessage> reply;
    if (body) {
      auto message = std::make_shared<Tessel::Networking::IncommingMessage>(
          sent.at(i).opCode, 0, std::move(*body), Tessel::Networking::DeliveryMethod::Reliable, nullptr);
      message->SetStatus(status);
      reply = message;
    }
    sent.at(i).callback(status, reply);
  }
  const Tessel::MasterServer::AesPayloadCipher& Cipher() const { return cipher_; }

 private:
  Tessel::MasterServer::AesPayloadCipher cipher_{Bytes{'T', 'e', 's', 't', 'S', 'a', 'l', 't'}};
};

}  // namespace vellgard_test
