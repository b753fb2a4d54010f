#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "support/console_capture.h"
#include "support/frame_pump.h"
#include "support/package_log_capture.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/server_socket_ws.h"

namespace support {

// A headless engine with a real server socket on a free loopback port, and the clients the
// test connects to it. Frames are 1/30 s of game time; Pump also gives the socket threads
// real time to work. A message whose op code has an entry in `handlers` goes to it, from
// whichever client it came.
class SocketFixture : public ::testing::Test {
 public:
  using Handler = std::function<void(const std::shared_ptr<Tessel::Networking::IIncommingMessage>& message)>;
  using Handlers = std::unordered_map<std::int16_t, Handler>;

 protected:
  static constexpr double kFrame = 1.0 / 30;

  SocketFixture() { Serve(); }

  // Tests subscribe handlers that capture their locals: nothing may raise them after the
  // test body, so the server stops stepping and the clients go before any further frame.
  void TearDown() override {
    server->Stop();
    for (auto& c : clients) c->Disconnect();
    clients.clear();
    Pump([] { return false; }, 0.1);
  }

  // A server with these limits in place of the running one.
  void Serve(const Tessel::Networking::ServerSocketWs::Limits& limits = {}) {
    if (server) server->Stop();
    server = std::make_shared<Tessel::Networking::ServerSocketWs>(limits);
    server->Connected().AddPermanent([this](Tessel::Networking::IPeer& peer) {
      peer.MessageReceived().AddPermanent(
          [this](const std::shared_ptr<Tessel::Networking::IIncommingMessage>& message) {
            auto it = handlers.find(message->OpCode());
            if (it != handlers.end()) it->second(message);
          });
    });
    server->Listen(0);
  }

  std::shared_ptr<Tessel::Networking::ClientSocketWs> NewClient() {
    clients.push_back(std::make_shared<Tessel::Networking::ClientSocketWs>());
    return clients.back();
  }

  std::shared_ptr<Tessel::Networking::ClientSocketWs> Connected() {
    auto client = NewClient();
    client->Connect("127.0.0.1", server->LocalPort());
    EXPECT_TRUE(Pump([&] { return client->IsConnected(); })) << "no connection";
    return client;
  }

  void Step(double seconds = kFrame) { engine.Step(seconds); }

  // Steps frames until the condition holds or `realSeconds` have passed; says which.
  bool Pump(const std::function<bool()>& done, double realSeconds = 10, double frame = kFrame) {
    return PumpFrames(engine, done, realSeconds, frame);
  }
  // Runs frames for at least this much game time, whatever happens meanwhile.
  void PumpGameTime(double seconds) {
    for (int frames = static_cast<int>(seconds / kFrame) + 1; frames > 0; --frames) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  vellgard_test::ConsoleCapture console;
  PackageLogCapture packageLog;
  engine::Engine engine;
  Handlers handlers;
  std::shared_ptr<Tessel::Networking::ServerSocketWs> server;
  std::vector<std::shared_ptr<Tessel::Networking::ClientSocketWs>> clients;
};

}  // namespace support
