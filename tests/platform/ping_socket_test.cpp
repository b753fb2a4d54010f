/*
 * These tests send real pings over loopback and check which method answered, how long it took and
 * what was logged. Each test builds a Ping with the queue's poster, and the fixture's Send runs
 * that queue until the callback has delivered a result on the test thread. What the machine
 * permits decides which method the first two tests get, so they accept more than one outcome,
 * while the last one forces TCP to get a fixed one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "platform/ping.h"
#include "support/diagnostics_capture.h"
#include "support/loopback_http_server.h"
#include "support/main_thread_queue.h"

namespace {

using platform::PingMethod;
using platform::PingResult;

class PingTest : public ::testing::Test {
 protected:
  // Turns the asynchronous call into a plain return value. The callback writes to locals of this
  // function, so the queue has to run here until the result is in. The thread check shows that the
  // callback came through the queue and not straight from a worker.
  PingResult Send(platform::Ping& ping, std::uint16_t port) {
    std::optional<PingResult> result;
    std::thread::id calledOn;
    ping.Send("127.0.0.1", port, [&](const PingResult& r) {
      result = r;
      calledOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(queue_.RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    return result.value_or(PingResult{});
  }

  support::MainThreadQueue queue_;
  support::DiagnosticsCapture capture_;
  support::LoopbackHttpServer listener_;  // a loopback port that accepts connections
};

TEST_F(PingTest, LoopbackAnswersWithTheFirstPermittedMethod) {
  platform::Ping ping(queue_.Poster());
  PingResult result = Send(ping, listener_.Port());
  EXPECT_TRUE(result.Answered()) << result.error;
  EXPECT_LT(result.roundTripMs, 1000);
  EXPECT_EQ(result.error, "");
  // One info line is expected when the ping fell back to TCP, and none when an ICMP socket worked.
  EXPECT_EQ(capture_.Infos().size(), result.method == PingMethod::TcpConnect ? 1u : 0u);
}

TEST_F(PingTest, EachIcmpSocketKindEchoesWhereThisMachinePermitsIt) {
  for (PingMethod method : {PingMethod::IcmpDatagram, PingMethod::IcmpRaw}) {
    SCOPED_TRACE(static_cast<int>(method));
    platform::Ping ping(queue_.Poster(), platform::Ping::kDefaultTimeout, {method});
    // ICMP has no ports, so 0 will do here; the TCP test below expects "no port" for the same
    // value.
    PingResult result = Send(ping, 0);
    if (result.error == "no ping method is permitted on this machine") continue;
    EXPECT_EQ(result.method, method);
    EXPECT_TRUE(result.Answered()) << result.error;
  }
  EXPECT_TRUE(capture_.Infos().empty());
}

TEST_F(PingTest, TcpFallbackTimesAConnectAndSaysSoOnce) {
  platform::Ping ping(queue_.Poster(), platform::Ping::kDefaultTimeout, {PingMethod::TcpConnect});
  struct Case {
    std::uint16_t port;
    bool answered;
    const char* error;
  };
  const Case cases[] = {{listener_.Port(), true, ""},
                        {support::LoopbackHttpServer::UnusedPort(), false, "refused"},
                        {listener_.Port(), true, ""},
                        {0, false, "no port"}};
  // One Ping serves all four cases, so the single info line checked at the end covers four TCP
  // pings. The third case shows that a refused connect does not spoil the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port);
    PingResult result = Send(ping, c.port);
    EXPECT_EQ(result.method, PingMethod::TcpConnect);
    EXPECT_EQ(result.Answered(), c.answered);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
  ASSERT_EQ(capture_.Infos().size(), 1u);
  EXPECT_NE(capture_.Infos()[0].find("TCP"), std::string::npos);
}

}  // namespace
