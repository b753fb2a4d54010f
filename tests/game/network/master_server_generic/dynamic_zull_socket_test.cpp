#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/server_socket_ws.h"

namespace Vellgard {
namespace {

// Built after the tiers, so destroyed before them at exit.
std::vector<int>& AnswersAtExit() {
  static std::vector<int> answers;
  return answers;
}

// In a fresh process: the root tier is connected with a request still waiting when the
// process exits. Nothing may answer that request into statics already destroyed (under
// AddressSanitizer the child would die with a use-after-free).
TEST(DynamicZull, ARequestStillWaitingAtExitReachesNoDestroyedStatic) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        {
          engine::Engine engine;
          auto& root = DynamicZull::Root();
          auto server = std::make_shared<Tessel::Networking::ServerSocketWs>();
          server->Listen(0);
          root.Connection->Connect("127.0.0.1", server->LocalPort());
          for (int i = 0; i < 300 && !root.Connection->IsConnected(); ++i) {
            engine.Step(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
          if (!root.Connection->IsConnected()) std::_Exit(2);
          AnswersAtExit().reserve(4);
          root.Connection->SendMessage(int16_t{0},
                                       [](Tessel::Networking::ResponseStatus,
                                          const std::shared_ptr<Tessel::Networking::IIncommingMessage>&) {
                                         AnswersAtExit().push_back(1);
                                       });
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Vellgard
