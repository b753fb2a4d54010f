/*
 * Logs from four threads while the main thread creates loggers, so pooling and logger lookup
 * overlap. It then checks that none of the twenty distinct texts is missing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tessel/logging/log_manager.h"
#include "tessel/logging/logs.h"

namespace {

// Socket threads report errors through Logs while the main thread asks for loggers.
TEST(LogsThreads, PoolTakesMessagesFromSeveralThreads) {
  constexpr int kThreads = 4;
  constexpr int kMessages = 5;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kMessages; ++i)
        Tessel::Logs::Error("socket " + std::to_string(t) + "/" + std::to_string(i));
    });
  }
  for (int i = 0; i < 10; ++i) Tessel::Logging::LogManager::GetLogger("main " + std::to_string(i), false);
  // Joining first makes the pool complete before it is read.
  for (auto& thread : threads) thread.join();

  auto pool = Tessel::Logging::LogManager::PooledLogs();
  // Threads interleave freely, so the texts are compared as a set, without regard to order.
  std::set<std::string> texts;
  for (const auto& entry : pool) {
    if (const auto* text = std::get_if<std::string>(&entry.Message)) texts.insert(*text);
  }
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kMessages; ++i)
      EXPECT_TRUE(texts.contains("socket " + std::to_string(t) + "/" + std::to_string(i)));
  }
}

}  // namespace
