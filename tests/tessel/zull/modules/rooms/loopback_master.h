#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <unordered_map>

#include "engine/engine.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/server_socket_ws.h"

namespace Tessel::MasterServer::Testing {

// A master server on loopback whose op-code handlers the test writes, with the engine's
// frame loop that pumps both ends. Frames take 1/60 s of game time each.
class LoopbackMaster {
 public:
  using Handler = std::function<void(const std::shared_ptr<Networking::IIncommingMessage>& message)>;

  LoopbackMaster() {
    server_ = std::make_shared<Networking::ServerSocketWs>();
    server_->Connected().AddPermanent([this](Networking::IPeer& peer) {
      peer.MessageReceived().AddPermanent(
          [this](const std::shared_ptr<Networking::IIncommingMessage>& message) {
            auto it = handlers.find(message->OpCode());
            if (it != handlers.end()) it->second(message);
          });
    });
    server_->Listen(0);
  }
  ~LoopbackMaster() { server_->Stop(); }

  // A client socket connected to this master.
  std::shared_ptr<Networking::ClientSocketWs> Connect() {
    auto socket = std::make_shared<Networking::ClientSocketWs>();
    socket->Connect("127.0.0.1", server_->LocalPort());
    EXPECT_TRUE(PumpUntil([&] { return socket->IsConnected(); })) << "no connection to the loopback master";
    return socket;
  }

  // Runs frames until the condition holds or 10 s of wall time pass.
  bool PumpUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
    }
    return true;
  }
  // Runs frames for this much game time.
  void PumpGameTime(double seconds) {
    for (int frames = static_cast<int>(seconds * 60) + 1; frames > 0; --frames) Frame();
  }

  std::unordered_map<int16_t, Handler> handlers;

 private:
  void Frame() {
    engine_.Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  engine::Engine engine_;
  std::shared_ptr<Networking::ServerSocketWs> server_;
};

}  // namespace Tessel::MasterServer::Testing
