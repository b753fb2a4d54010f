/*
 * Four threads log warnings through the shared logger while the main thread keeps switching a
 * filter, and then the captured lines are checked for number, start and exact length. The filter
 * touches only UI and the threads log under MASTER_SERVER, so no line may go missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/time.h"
#include "base/slog/log.h"
#include "base/slog/logger.h"
#include "support/console_capture.h"

namespace {

using Vellgard::Log;
using Vellgard::LogCategory;

// Transport threads log while the main thread changes filters: every line arrives whole.
TEST(LogThreads, CallsFromSeveralThreadsWriteWholeLines) {
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  vellgard_test::ConsoleCapture console;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        Log::Warn("Connection status change. Connected: " + std::to_string(t), LogCategory::MASTER_SERVER);
      }
    });
  }
  for (int i = 0; i < 100; ++i) {
    Vellgard::Logger::INSTANCE().SetFilters(std::vector<std::string>{i % 2 ? "+Log:UI" : "-Log:UI"});
  }
  for (auto& thread : threads) thread.join();
  // The shared logger outlives this test, so its categories are opened again for tests that run
  // later in the process.
  Vellgard::Logger::INSTANCE().SetFilters(std::vector<std::string>{"+Log:ALL"});

  ASSERT_EQ(console.lines.size(), size_t{kThreads * kLines});
  std::string head = "[" + std::to_string(engine::Time::FrameCount()) +
                     "] [MASTER_SERVER] Connection status change. Connected: ";
  for (const auto& line : console.lines) {
    ASSERT_EQ(line.text.substr(0, head.size()), head);
    // The one extra character is the thread number, which holds only while kThreads is at most 10.
    EXPECT_EQ(line.text.size(), head.size() + 1);
  }
}

}  // namespace
