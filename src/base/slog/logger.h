#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/slog/i_log_entry_processor.h"
#include "base/slog/log_entry.h"

namespace Vellgard {

// Stamps each call into an entry and runs it down a chain of named processors, starting at
// "Root" (a category filter) which passes to "Console.DebugLog" (the console writer).
// Calls may come from any thread: entries go down the chain one at a time, and the filter
// settings are changed under the same lock.
class Logger {
 public:
  static constexpr std::string_view kRootName = "Root";
  static constexpr std::string_view kConsoleName = "Console.DebugLog";

  // A logger with the standard chain. The program's one is INSTANCE().
  Logger();
  static Logger& INSTANCE();

  void Log(LogLevel level, std::string_view msg, LogCategory category = LogCategory::UNSPEC,
           LogContext context = {}, int entity = -1, int scope = -1,
           std::shared_ptr<const engine::Exception> ex = nullptr, std::span<const std::string> tags = {});

  int GetProcessorId(std::string_view processorName, bool createNewIdIfNameMissing = false);
  ILogEntryProcessor* GetProcessor(std::string_view processorName, bool createNewIdIfNameMissing = false);
  // Throws KeyNotFoundException for an id without a processor.
  ILogEntryProcessor& GetProcessor(int processorId);
  void Register(std::string_view processorName, std::unique_ptr<ILogEntryProcessor> processor);
  void Pass(int processorId, LogEntry& entry);

  // The "-logFilter" syntax, one argument per text: +Log:C, +Log:C:L, +Log:P:C, +Log:P:C:L,
  // -Log:C, -Log:P:C. Faulty arguments are reported to the console and skipped; never throws.
  void SetFilters(const std::vector<std::string>& args);
  // "ALL" stands for every category; any other text must be a category name.
  void SetFilters(std::string_view logCatName, LogLevel level);
  // The same on one processor; a name that is not registered does nothing.
  void SetFilters(std::string_view processorName, std::string_view logCatName, LogLevel level);
  void SetFilter(LogCategory logCat, LogLevel level);
  void SetFilter(std::string_view processorName, LogLevel level);
  void SetFilter(std::string_view processorName, LogCategory logCat, LogLevel level);

 private:
  void ApplyFilterArgument(const std::string& arg);
  template <class F>
  void ForEachCategoryFilter(F&& f);

  std::recursive_mutex mutex_;
  int nextProcessorId_ = 0;
  std::unordered_map<std::string, int> name2id_;
  std::vector<std::unique_ptr<ILogEntryProcessor>> id2processor_;
  ILogEntryProcessor* rootProcessor_ = nullptr;
};

}  // namespace Vellgard
