/*
 * Runs each entry through a chain of named processors, starting at the root, and changes the
 * category filters from text arguments. Names map to ids and ids to processors, so a filter can
 * hold the id of a target that is registered later. A recursive mutex guards these tables and
 * stays held while Log runs the chain, since processors call back into the logger.
 */
#include "base/slog/logger.h"

#include "engine/console.h"
#include "engine/time.h"
#include "base/slog/lep_console_log.h"
#include "base/slog/lep_filter_by_category.h"
#include "base/tools/enum_ext.h"
#include "base/tools/ex_format.h"

namespace Vellgard {
namespace {

// Keeps empty parts and returns at least one: "a::b" gives "a", "" and "b". The parts point into
// the text, which must outlive them.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', start)) {
    parts.push_back(text.substr(start, colon - start));
    start = colon + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

void WarnInvalidSyntax(const std::string& arg) {
  engine::Console::Warning("Logger.SetFilters(" + arg + "): invalid syntax, ignoring.");
}

}  // namespace

Logger::Logger() {
  // Init of the root filter reserves the console's id by name, and the next line fills that same
  // id.
  Register(kRootName, std::make_unique<LEP_FilterByCategory>(std::string(kConsoleName)));
  Register(kConsoleName, std::make_unique<LEP_ConsoleLog>());
}

Logger& Logger::INSTANCE() {
  // Never destroyed: transport threads may still log while the program exits.
  static auto* logger = new Logger();
  return *logger;
}

void Logger::Log(LogLevel level, std::string_view msg, LogCategory category, LogContext context, int entity,
                 int scope, std::shared_ptr<const engine::Exception> ex, std::span<const std::string> tags) {
  // Frame and time are taken before the lock, so they tell when the call was made and not when its
  // turn came.
  LogEntry entry{level,
                 msg,
                 category,
                 context,
                 entity,
                 scope,
                 std::move(ex),
                 tags,
                 static_cast<int>(engine::Time::FrameCount()),
                 -1,
                 std::chrono::system_clock::now()};
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  // The root is looked up on the first entry and again after Register has replaced it.
  if (rootProcessor_ == nullptr) rootProcessor_ = GetProcessor(kRootName);
  if (rootProcessor_ != nullptr) rootProcessor_->Process(*this, entry);
}

int Logger::GetProcessorId(std::string_view processorName, bool createNewIdIfNameMissing) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  auto it = name2id_.find(std::string(processorName));
  if (it != name2id_.end()) return it->second;
  if (!createNewIdIfNameMissing) return -1;
  // The id is handed out before any processor exists for it, which is how a filter may name a
  // later target.
  int id = nextProcessorId_++;
  name2id_.emplace(std::string(processorName), id);
  return id;
}

ILogEntryProcessor* Logger::GetProcessor(std::string_view processorName, bool createNewIdIfNameMissing) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  int id = GetProcessorId(processorName, createNewIdIfNameMissing);
  // A reserved id may still lie past the end of the table, or its slot may be empty; both give
  // null.
  if (id < 0 || static_cast<size_t>(id) >= id2processor_.size()) return nullptr;
  return id2processor_[static_cast<size_t>(id)].get();
}

// Unlike the lookup by name, this one throws when the id has no processor.
ILogEntryProcessor& Logger::GetProcessor(int processorId) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  if (processorId < 0 || static_cast<size_t>(processorId) >= id2processor_.size() ||
      !id2processor_[static_cast<size_t>(processorId)]) {
    throw engine::KeyNotFoundException("The given key was not present in the dictionary.");
  }
  return *id2processor_[static_cast<size_t>(processorId)];
}

void Logger::Register(std::string_view processorName, std::unique_ptr<ILogEntryProcessor> processor) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  auto id = static_cast<size_t>(GetProcessorId(processorName, true));
  if (id >= id2processor_.size()) id2processor_.resize(id + 1);
  // Registering a name again destroys the processor that held it, while the id stays the same, so
  // filters that point to it reach the new one.
  id2processor_[id] = std::move(processor);
  // The cached pointer would otherwise refer to the destroyed root.
  if (processorName == kRootName) rootProcessor_ = nullptr;
  // Runs last, when the processor is already in its slot and can be found by name.
  id2processor_[id]->Init(*this);
}

// Only the lookup takes the lock here; on the way down from Log the calling thread already holds
// it for the whole chain.
void Logger::Pass(int processorId, LogEntry& entry) { GetProcessor(processorId).Process(*this, entry); }

// Callers hold the mutex. Empty slots are skipped, since a dynamic_cast of null gives null.
template <class F>
void Logger::ForEachCategoryFilter(F&& f) {
  for (const auto& processor : id2processor_) {
    if (auto* filter = dynamic_cast<LEP_FilterByCategory*>(processor.get())) f(*filter);
  }
}

void Logger::SetFilters(const std::vector<std::string>& args) {
  for (const auto& arg : args) {
    if (arg.empty()) continue;
    // One bad argument is reported on the console and the rest are still applied. The report goes
    // straight to the console and not through the chain being set up.
    try {
      ApplyFilterArgument(arg);
    } catch (const std::exception& e) {
      auto ex = engine::Exception::From(e);
      engine::Console::Error(
          ExFormat::Format(ex.get(),
                           "Failed to Logger.SetFilters(" + arg +
                               "), arg has either invalid syntax or invalid enum name inside.",
                           ""));
    }
  }
}

// Reads "+Log:" or "-Log:" followed by one to three parts; an argument with neither prefix is left
// alone without a warning. "+Log:AI" sets AI to ALL on every category filter, "+Log:AI:WARN" sets
// it to WARN, and "-Log:AI" sets it to NONE.
void Logger::ApplyFilterArgument(const std::string& arg) {
  bool accept = arg.starts_with("+Log:");
  if (!accept && !arg.starts_with("-Log:")) return;
  std::vector<std::string_view> parts = SplitAtColons(arg);
  if (accept) {
    switch (parts.size()) {
      case 2:
        SetFilters(parts[1], LogLevel::ALL);
        return;
      case 3:
        // With three parts a level name wins. DEBUG, NONE and ALL are level names too, so
        // "+Log:AI:DEBUG" limits AI to 6000, and choosing the DEBUG category of one processor
        // takes the four-part form.
        if (EnumExt::Has<LogLevel>(parts[2])) {
          SetFilters(parts[1], EnumExt::ForName<LogLevel>(parts[2]));
        } else {
          SetFilters(parts[1], parts[2], LogLevel::ALL);
        }
        return;
      case 4: {
        LogLevel level = EnumExt::ForName<LogLevel>(parts[3]);
        SetFilters(parts[1], parts[2], level);
        return;
      }
      default:
        WarnInvalidSyntax(arg);
        return;
    }
  }
  switch (parts.size()) {
    case 2:
      SetFilters(parts[1], LogLevel::NONE);
      return;
    case 3:
      // A minus carries no level, so here three parts mean a processor and a category.
      SetFilters(parts[1], parts[2], LogLevel::NONE);
      return;
    default:
      WarnInvalidSyntax(arg);
      return;
  }
}

void Logger::SetFilters(std::string_view logCatName, LogLevel level) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  // ALL is not a category name, so it must be caught before the lookup by name.
  if (logCatName == "ALL") {
    ForEachCategoryFilter([&](LEP_FilterByCategory& filter) { filter.SetFilter(level); });
    return;
  }
  SetFilter(EnumExt::ForName<LogCategory>(logCatName), level);
}

void Logger::SetFilters(std::string_view processorName, std::string_view logCatName, LogLevel level) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  // An unknown processor ends the call before the category name is looked at.
  if (GetProcessor(processorName) == nullptr) return;
  if (logCatName == "ALL") {
    SetFilter(processorName, level);
    return;
  }
  SetFilter(processorName, EnumExt::ForName<LogCategory>(logCatName), level);
}

void Logger::SetFilter(LogCategory logCat, LogLevel level) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  ForEachCategoryFilter([&](LEP_FilterByCategory& filter) { filter.SetFilter(logCat, level); });
}

void Logger::SetFilter(std::string_view processorName, LogLevel level) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  // A missing processor and one that is not a category filter both give null here and are left as
  // they are.
  if (auto* filter = dynamic_cast<LEP_FilterByCategory*>(GetProcessor(processorName)))
    filter->SetFilter(level);
}

void Logger::SetFilter(std::string_view processorName, LogCategory logCat, LogLevel level) {
  std::lock_guard<std::recursive_mutex> guard(mutex_);
  if (auto* filter = dynamic_cast<LEP_FilterByCategory*>(GetProcessor(processorName))) {
    filter->SetFilter(logCat, level);
  }
}

}  // namespace Vellgard
