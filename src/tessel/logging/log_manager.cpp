#include "tessel/logging/log_manager.h"

#include <deque>
#include <unordered_map>

namespace Tessel::Logging {
namespace {

struct Tables {
  std::unordered_map<std::string, std::unique_ptr<VxLogger>> loggers;
  std::deque<PooledLog> pool;
};

Tables& State() {
  // Never destroyed, like the lock: socket threads may still log while the program exits.
  static auto* tables = new Tables();
  return *tables;
}

}  // namespace

std::recursive_mutex& LogManager::Mutex() {
  static auto* mutex = new std::recursive_mutex();
  return *mutex;
}

std::unique_ptr<VxLogger> LogManager::CreateLogger(const std::string& name) {
  auto logger = std::make_unique<VxLogger>(name);
  logger->SetLogLevel(GlobalLogLevel());
  return logger;
}

VxLogger& LogManager::GetLogger(const std::string& name, bool poolUntilInitialized) {
  std::lock_guard<std::recursive_mutex> guard(Mutex());
  auto& slot = State().loggers[name];
  if (!slot) slot = CreateLogger(name);
  // Attached on every such request, as the package always did: a logger asked for twice
  // before initialisation pools each message twice.
  if (!IsInitialized() && poolUntilInitialized) slot->AddOnLog(&LogManager::OnPooledLoggerLog);
  return *slot;
}

void LogManager::OnPooledLoggerLog(VxLogger& logger, LogLevel level, const LogMessage& message) {
  std::lock_guard<std::recursive_mutex> guard(Mutex());
  auto& pool = State().pool;
  PooledLog entry;
  if (pool.size() >= InitializationPoolSize) {
    entry = std::move(pool.front());
    pool.pop_front();
  }
  entry.Date = std::chrono::system_clock::now();
  entry.LogLevel = level;
  entry.VxLogger = &logger;
  entry.Message = message;
  pool.push_back(std::move(entry));
}

std::vector<PooledLog> LogManager::PooledLogs() {
  std::lock_guard<std::recursive_mutex> guard(Mutex());
  return {State().pool.begin(), State().pool.end()};
}

}  // namespace Tessel::Logging
