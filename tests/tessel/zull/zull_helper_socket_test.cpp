/*
 * Runs the public address lookup against a loopback HTTP server and checks both the text and the
 * thread of the callback. A shared helper starts the request, then runs queued main-thread actions
 * until the result arrives.
 */
#include "tessel/zull/zull_helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "support/loopback_http_server.h"
#include "tessel/networking/b_timer.h"

namespace Tessel::MasterServer {
namespace {

std::optional<std::string> LookUp(const std::string& url, std::thread::id& calledOn) {
  ZullHelper helper(url);
  std::optional<std::string> result;
  helper.GetPublicIp([&](const std::string& ip) {
    result = ip;
    calledOn = std::this_thread::get_id();
  });
  // Waits through at most 2000 sleeps of 5 ms, about ten seconds. If no callback came, the empty
  // optional matches neither expected text.
  for (int i = 0; i < 2000 && !result; ++i) {
    Networking::BTimer::RunMainThreadActions();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return result;
}

TEST(ZullHelper, GetPublicIpCallsBackOnTheMainThreadWithTheCutText) {
  support::LoopbackHttpServer server;
  server.Route("/ip", {200, "<html><body>Current IP Address: 203.0.113.7</body></html>", {}, {}, true});
  std::thread::id calledOn;
  EXPECT_EQ(LookUp(server.Url("/ip"), calledOn), " 203.0.113.7");
  EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST(ZullHelper, GetPublicIpGivesEmptyTextWhenThePageFails) {
  support::LoopbackHttpServer server;
  // The body holds a colon and a tag, so cutting it would give " down"; the empty result shows
  // that the failed status decides.
  server.Route("/ip", {500, "Error: down<br>", {}, {}, true});
  std::thread::id calledOn;
  EXPECT_EQ(LookUp(server.Url("/ip"), calledOn), "");
}

}  // namespace
}  // namespace Tessel::MasterServer
