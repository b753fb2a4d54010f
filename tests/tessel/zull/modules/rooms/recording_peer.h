#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tessel/networking/base_peer.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/message.h"
#include "tessel/networking/message_helper.h"

namespace Tessel::MasterServer::Testing {

// A peer whose transport keeps what was sent and lets the test answer it.
class RecordingPeer final : public Networking::BasePeer {
 public:
  bool IsConnected() const override { return connected; }
  using BasePeer::SendMessage;
  void SendMessage(Networking::IMessage& message, Networking::DeliveryMethod) override {
    sent.push_back(Networking::MessageHelper::FromBytes(message.ToBytes(), nullptr));
  }
  void Disconnect(const std::string&) override { connected = false; }

  // Answers the request that went out as sent[index].
  void Answer(std::size_t index, Networking::ResponseStatus status, std::vector<uint8_t> body = {}) {
    Networking::Message reply(sent.at(index)->OpCode(), std::move(body));
    reply.SetAckResponseId(sent.at(index)->AckResponseId());
    reply.SetStatus(status);
    HandleDataReceived(reply.ToBytes());
  }

  bool connected = true;
  std::vector<std::shared_ptr<Networking::IncommingMessage>> sent;
};

}  // namespace Tessel::MasterServer::Testing
