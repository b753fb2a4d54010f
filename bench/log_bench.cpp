#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/console.h"
#include "base/slog/lep_console_log.h"
#include "base/slog/log.h"
#include "base/slog/logger.h"

namespace {

using Vellgard::LogCategory;
using Vellgard::LogLevel;

// An entry below its category's limit: stamped, filtered and dropped before any text.
void BM_LoggerDropsFilteredEntry(benchmark::State& state) {
  Vellgard::Logger logger;
  logger.SetFilters(std::vector<std::string>{"-Log:ALL"});
  for (auto _ : state) logger.Log(LogLevel::INFO, "player moved", LogCategory::PLAYER_CONTROLLER);
}
BENCHMARK(BM_LoggerDropsFilteredEntry);

// The same through the static front, which fills the instance's defaults first.
void BM_FrontDropsFilteredEntry(benchmark::State& state) {
  Vellgard::Logger::INSTANCE().SetFilters(std::vector<std::string>{"-Log:ALL"});
  for (auto _ : state) Vellgard::Log::Debug("player moved", LogCategory::PLAYER_CONTROLLER);
  Vellgard::Logger::INSTANCE().SetFilters(std::vector<std::string>{"+Log:ALL"});
}
BENCHMARK(BM_FrontDropsFilteredEntry);

void BM_FormatLine(benchmark::State& state) {
  const std::vector<std::string> tags = {"login"};
  Vellgard::LogEntry entry;
  entry.level = LogLevel::INFO;
  entry.msg = "Connection status change. Connected: True";
  entry.category = LogCategory::MASTER_SERVER;
  entry.entity = 7;
  entry.tags = tags;
  entry.engineFrame = 81234;
  for (auto _ : state) benchmark::DoNotOptimize(Vellgard::LEP_ConsoleLog::Format(entry));
}
BENCHMARK(BM_FormatLine);

// A passing entry: filter, line and console write (console switched off, so only the
// write's check is paid).
void BM_LoggerPassesEntryToDisabledConsole(benchmark::State& state) {
  Vellgard::Logger logger;
  engine::Console::SetEnabled(false);
  for (auto _ : state) logger.Log(LogLevel::INFO, "player moved", LogCategory::PLAYER_CONTROLLER);
  engine::Console::SetEnabled(true);
}
BENCHMARK(BM_LoggerPassesEntryToDisabledConsole);

}  // namespace
