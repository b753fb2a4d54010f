/*
 * Checks that a Promise holds its waiters until Finish, runs them in the order they subscribed,
 * and calls later ones straight away.
 */
#include "tessel/zull/promise.h"

#include <gtest/gtest.h>

#include <string>

namespace Tessel::MasterServer {
namespace {

TEST(Promise, WaitersRunOnceAtFinishAndTheFirstResultStays) {
  auto promise = std::make_shared<Promise>(4);
  std::vector<std::string> calls;
  promise->Subscribe([&](const std::shared_ptr<Promise>& p) { calls.push_back("a" + std::to_string(p->EventId())); });
  promise->Subscribe([&](const std::shared_ptr<Promise>&) { calls.push_back("b"); });
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(promise->IsFinished());

  promise->Finish(std::string("first"));
  // A second Finish neither runs the waiters again nor replaces the stored result.
  promise->Finish(std::string("second"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b"}));
  EXPECT_TRUE(promise->IsFinished());
  EXPECT_EQ(std::any_cast<std::string>(promise->Result()), "first");
}

TEST(Promise, SubscribingToAFinishedPromiseRunsBeforeReturning) {
  auto promise = std::make_shared<Promise>(0);
  promise->Finish();
  bool ran = false;
  promise->Subscribe([&](const std::shared_ptr<Promise>& p) { ran = p == promise; });
  EXPECT_TRUE(ran);
}

TEST(Promise, AWaiterMayWaitOnTheSamePromiseAgain) {
  auto promise = std::make_shared<Promise>(0);
  int runs = 0;
  promise->Subscribe([&](const std::shared_ptr<Promise>& p) {
    ++runs;
    // The inner waiter must run before Finish returns, taking runs from 1 to 2, so Subscribe has
    // to work while the waiters are being called.
    p->Subscribe([&](const std::shared_ptr<Promise>&) { ++runs; });
  });
  promise->Finish();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Tessel::MasterServer
