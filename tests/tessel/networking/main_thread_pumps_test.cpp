/*
 * Drives the per-frame services by stepping an engine by hand: timer ticks, timed waits, actions
 * queued for the main thread and the update runner. A test registers its work, runs a chosen
 * number of frames and checks what has happened by then. The last test needs no engine and covers
 * a client socket used before its first connect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/package_log_capture.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/networking/packet_handler.h"
#include "tessel/networking/vx_update_runner.h"

namespace Tessel::Networking {
namespace {

constexpr double kFrame = 1.0 / 30;

// Counts the frames in which the runner reached it, so a duplicate entry would show as more than
// one update in a frame.
class Counter final : public IUpdatable {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

class MainThreadPumps : public ::testing::Test {
 protected:
  // Game time moves by `seconds` in each step, so tests that measure time pass a length that is
  // easy to add up.
  void Frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine.Step(seconds);
  }
  engine::Engine engine;
};

TEST_F(MainThreadPumps, TickerCountsWholeSecondsOfGameTime) {
  BTimer::Instance();
  std::vector<int64_t> ticks;
  auto token = BTimer::OnTick().Add([&](int64_t t) { ticks.push_back(t); });
  Frames(1, 0);  // the ticker starts at 0
  // 25 frames of 0.1 s make 2.5 s, which passes seconds 1 and 2 and stops well short of 3, away
  // from rounding at a boundary.
  Frames(25, 0.1);
  token.Reset();
  EXPECT_EQ(ticks, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(BTimer::CurrentTick(), 2);
}

TEST_F(MainThreadPumps, TimedHelpers) {
  // `result` is what the callback receives: true when the condition ended the wait, false when the
  // timeout did.
  struct Case {
    const char* name;
    bool waitWhile;
    bool conditionValue;
    float timeout;
    int frames;  // of 0.1 s before the callback
    bool result;
  };
  const Case cases[] = {
      {"WhileStaysTrue", true, true, 2.0f, 20, false},
      {"UntilAlreadyTrue", false, true, 2.0f, 0, true},
      {"ZeroTimeout", false, false, 0.0f, 0, false},
  };
  for (const auto& c : cases) {
    std::vector<bool> results;
    bool value = c.conditionValue;
    auto condition = [&value] { return value; };
    auto done = [&](bool ok) { results.push_back(ok); };
    if (c.waitWhile) {
      BTimer::WaitWhile(condition, done, c.timeout);
    } else {
      BTimer::WaitUntil(condition, done, c.timeout);
    }
    int frames = 0;
    // The limit of 100 frames ends the loop if the callback never comes; the size check below then
    // fails.
    while (results.empty() && frames < 100) {
      Frames(1, 0.1);
      ++frames;
    }
    ASSERT_EQ(results.size(), 1u) << c.name;
    EXPECT_EQ(results[0], c.result) << c.name;
    // One frame of tolerance covers rounding in the summed time: 2.0 s at 0.1 s is 20 frames, but
    // 19 or 21 pass too.
    EXPECT_NEAR(frames, c.frames, 1) << c.name;
  }
  int called = 0;
  BTimer::AfterSeconds(1.0f, [&] { ++called; });
  // Checks at about 0.9 s and 1.1 s, on either side of the delay, and not at 1.0 s, where rounding
  // would decide.
  Frames(9, 0.1);
  EXPECT_EQ(called, 0);
  Frames(2, 0.1);
  EXPECT_EQ(called, 1);
}

TEST_F(MainThreadPumps, ActionsQueuedFromAnotherThreadRunInTheNextFrame) {
  BTimer::Instance();
  int ran = 0;
  // The join makes sure the action is queued before the check. `ran` is still 0 then, so the
  // queueing thread did not run it.
  std::thread([&] { BTimer::ExecuteOnMainThread([&] { ++ran; }); }).join();
  EXPECT_EQ(ran, 0);
  Frames(1);
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadPumps, RunnerKeepsOneEntryPerUpdatable) {
  auto counter = std::make_shared<Counter>();
  auto& runner = VxUpdateRunner::Instance();
  EXPECT_EQ(&runner, &VxUpdateRunner::Instance());
  EXPECT_EQ(runner.gameObject().name(), "Update Runner");
  for (int i = 0; i < 3; ++i) runner.Add(counter);  // a socket that connects three times
  Frames(1);
  runner.Add(counter);
  Frames(1);
  // Two frames give two updates. If each `Add` made its own entry, the count would be 3 + 4 = 7.
  EXPECT_EQ(counter->updates, 2);
  runner.Remove(counter);
  Frames(1);  // removed at the end of this frame
  Frames(2);
  EXPECT_EQ(counter->updates, 3);
  auto gone = std::make_shared<Counter>();
  runner.Add(gone);
  gone.reset();
  Frames(1);  // held weakly: nothing to update
}

TEST(ClientSocketBeforeConnect, RequestIsAnsweredNotConnectedAndPlainSendIsDropped) {
  support::PackageLogCapture packageLog;
  auto socket = std::make_shared<ClientSocketWs>();
  std::vector<ResponseStatus> statuses;
  socket->SendMessage(int16_t{9}, [&](ResponseStatus s, const auto& m) {
    statuses.push_back(s);
    EXPECT_EQ(m, nullptr);
  });
  socket->SendMessage(int16_t{9});
  // The callback has run by the time `SendMessage` returns, with no frame stepped. A plain send
  // has no callback, so the log line is its only trace.
  EXPECT_EQ(statuses, std::vector<ResponseStatus>{ResponseStatus::NotConnected});
  EXPECT_EQ(packageLog.Lines(),
            std::vector<std::string>{"A message was sent before the socket's first connect and was dropped. OpCode: 9"});
}

}  // namespace
}  // namespace Tessel::Networking
