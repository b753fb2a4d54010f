#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/engine.h"
#include "log_capture.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/networking/server_socket_ws.h"

namespace Tessel::Networking::Testing {

// A headless engine with a real server socket on a free loopback port. Frames are 1/30 s
// of game and real time; Pump also gives the socket threads real time to work.
class SocketFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    server = std::make_shared<ServerSocketWs>();
    server->Listen(0);
  }
  // Tests subscribe handlers that capture their locals: nothing may raise them after the
  // test body, so the server stops stepping and the clients go before any further frame.
  void TearDown() override {
    server->Stop();
    for (auto& c : clients) c->Disconnect();
    clients.clear();
    Pump([] { return false; }, 0.1);
  }

  std::shared_ptr<ClientSocketWs> NewClient() {
    clients.push_back(std::make_shared<ClientSocketWs>());
    return clients.back();
  }

  void Step(double seconds = kFrame) { engine.Step(seconds); }

  // Steps frames until the condition holds or `realSeconds` have passed; says which.
  bool Pump(const std::function<bool()>& done, double realSeconds = 5, double frame = kFrame) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < until) {
      engine.Step(frame);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  std::shared_ptr<ClientSocketWs> Connected() {
    auto client = NewClient();
    client->Connect("127.0.0.1", server->LocalPort());
    EXPECT_TRUE(Pump([&] { return client->IsConnected(); })) << "no connection";
    return client;
  }

  LogCapture logs;
  engine::Engine engine;
  std::shared_ptr<ServerSocketWs> server;
  std::vector<std::shared_ptr<ClientSocketWs>> clients;
};

}  // namespace Tessel::Networking::Testing
