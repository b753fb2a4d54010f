/*
 * Destroying the worker threads has to ask the running jobs to stop and then wait until they have
 * returned. The test waits until all three jobs run before it leaves the block, and the counters
 * they use outlive the workers.
 */
#include "platform/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(WorkerThreads, DestructionStopsRunningJobsAndWaitsForThem) {
  std::atomic<int> finished = 0;
  std::atomic<int> started = 0;
  {
    platform::WorkerThreads workers;
    for (int i = 0; i < 3; ++i) {
      workers.Start([&](std::stop_token stop) {
        ++started;
        while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(20ms);  // still busy after the stop request
        ++finished;
      });
    }
    while (started < 3) std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(finished, 3);
}

}  // namespace
