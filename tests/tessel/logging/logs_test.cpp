/*
 * Checks the logging pool and the level rules through the static LogManager. Messages logged
 * before initialisation land in a bounded pool that PooledLogs returns oldest first, so the tests
 * log and then read entries from its end. The pool and the two manager levels are shared by the
 * whole process: the test that fills the pool runs in a child process, and the level fixture
 * restores the levels after each test.
 */
#include "tessel/logging/logs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tessel/logging/log_manager.h"

namespace {

using Tessel::Logging::LogLevel;
using Tessel::Logging::LogManager;
using Tessel::Logging::LogMessage;
using Tessel::Logging::VxLogger;

std::string PoolAfterHundredAndOneMessages() {
  // The 101 messages run from "message 0" to "message 100". The pool drops the oldest, so entry 0
  // holds "message 1" and entry 99 holds "message 100", hence the i + 1 below.
  for (int i = 0; i <= 100; ++i) Tessel::Logs::Error("message " + std::to_string(i));
  auto pool = LogManager::PooledLogs();
  if (pool.size() != LogManager::InitializationPoolSize) return "pool size " + std::to_string(pool.size());
  for (size_t i = 0; i < pool.size(); ++i) {
    const auto* text = std::get_if<std::string>(&pool[i].Message);
    if (!text || *text != "message " + std::to_string(i + 1) || pool[i].LogLevel != LogLevel::Error ||
        pool[i].VxLogger->Name() != "Logs") {
      return "unexpected entry " + std::to_string(i);
    }
  }
  return "";
}

// In a child process: a full pool stays full, and other suites count the lines they add.
TEST(Logs, PoolKeepsTheLatestHundredMessagesOnly) {
  // The threadsafe style starts the test binary again for the child, so its pool does not inherit
  // what earlier tests logged.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child prints its fault to stderr, so the empty-output pattern fails and shows the text
  // when something is wrong.
  EXPECT_EXIT(
      {
        std::string fault = PoolAfterHundredAndOneMessages();
        std::fputs(fault.c_str(), stderr);
        std::_Exit(fault.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "^$");
}

TEST(Logs, ExceptionIsPooledWhole) {
  Tessel::Logs::Error(engine::InvalidOperationException("broken"));
  auto pool = LogManager::PooledLogs();
  const auto& e = std::get<std::shared_ptr<const engine::Exception>>(pool.back().Message);
  EXPECT_EQ(e->TypeName(), "System.InvalidOperationException");
  EXPECT_EQ(e->Message(), "broken");
}

TEST(LogManager, LoggerRequestedTwiceBeforeInitialisationPoolsEachMessageTwice) {
  VxLogger& first = LogManager::GetLogger("twice");
  VxLogger& second = LogManager::GetLogger("twice");
  EXPECT_EQ(&first, &second);
  // Both requests return one object, yet each hooks it to the pool, so this single call adds two
  // entries.
  first.Info(std::string("once"));
  auto pool = LogManager::PooledLogs();
  ASSERT_GE(pool.size(), 2u);
  EXPECT_EQ(std::get<std::string>(pool[pool.size() - 1].Message), "once");
  EXPECT_EQ(std::get<std::string>(pool[pool.size() - 2].Message), "once");
}

class VxLoggerLevels : public ::testing::Test {
 protected:
  // Both levels are static, so without this reset the last row of a test would decide what later
  // tests emit.
  void TearDown() override {
    LogManager::SetGlobalLogLevel(LogLevel::All);
    LogManager::SetForceLogLevel(LogLevel::Off);
  }
};

TEST_F(VxLoggerLevels, GlobalLevelDefersToManagerAndForceLevelOverrides) {
  struct Case {
    LogLevel logger, global, force;
    bool emitted;
  } cases[] = {
      {LogLevel::Global, LogLevel::Warn, LogLevel::Off, true},
      {LogLevel::Global, LogLevel::Info, LogLevel::Off, true},
      {LogLevel::Global, LogLevel::Error, LogLevel::Off, false},
      {LogLevel::Global, LogLevel::Error, LogLevel::Warn, true},
      {LogLevel::Global, LogLevel::Error, LogLevel::Fatal, false},
      {LogLevel::Off, LogLevel::All, LogLevel::Off, false},
      {LogLevel::Warn, LogLevel::Off, LogLevel::Off, true},
  };
  // A logger at Global takes the manager's level, and a force level other than Off wins over that:
  // with global Error and force Warn, the Warn message passes.
  for (const auto& c : cases) {
    LogManager::SetGlobalLogLevel(c.global);
    LogManager::SetForceLogLevel(c.force);
    auto logger = LogManager::CreateLogger("levels");
    logger->SetLogLevel(c.logger);
    int calls = 0;
    logger->AddOnLog([&](VxLogger&, LogLevel, const LogMessage&) { ++calls; });
    logger->Log(LogLevel::Warn, std::string("w"));
    EXPECT_EQ(calls, c.emitted ? 1 : 0) << int(c.logger) << "/" << int(c.global) << "/" << int(c.force);
  }
}

TEST_F(VxLoggerLevels, NewLoggerTakesGlobalLevelBareOneIsOff) {
  LogManager::SetGlobalLogLevel(LogLevel::Info);
  auto logger = LogManager::CreateLogger("fresh");
  EXPECT_EQ(logger->LogLevel(), LogLevel::Info);
  EXPECT_EQ(VxLogger("bare").LogLevel(), LogLevel::Off);
}

}  // namespace
