/*
 * Covers how filter arguments become limits per category and how entries move along the logger's
 * chain of processors. One table compares the limits and console messages that SetFilters leaves
 * behind, another decides on single entries by level and category, and the chain test follows ids
 * and a passed entry from a filter to a recorder. Each table case has a Logger of its own, so the
 * filters of one case cannot affect the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/slog/lep_filter_by_category.h"
#include "base/slog/logger.h"
#include "support/console_capture.h"

namespace {

using engine::Console;
using Vellgard::LEP_FilterByCategory;
using Vellgard::LogCategory;
using Vellgard::Logger;
using Vellgard::LogLevel;

constexpr const char* kFailed = "Failed to Logger.SetFilters(";

// `limits` names just the categories worth checking, but `console` must be complete: the test
// compares the number of messages and their order.
struct FilterCase {
  std::vector<std::string> args;
  std::vector<std::pair<LogCategory, LogLevel>> limits;
  // Console output: kind and the start of the text, plus a text it must contain.
  struct Message {
    Console::Kind kind;
    std::string startsWith;
    // An empty string is found in any text, so it stands for no further demand.
    std::string contains;
  };
  std::vector<Message> console;
};

// The cast to a reference throws std::bad_cast if Root is another kind of processor, so a changed
// chain fails here and not with a misleading limit.
const LEP_FilterByCategory& Root(Logger& logger) {
  return dynamic_cast<const LEP_FilterByCategory&>(*logger.GetProcessor("Root"));
}

// Arguments apply from left to right: in the first case "-Log:ALL" closes everything, then
// MASTER_SERVER opens fully and UI up to WARN, while NETWORK stays at NONE. A category without a
// level gets ALL after a plus and NONE after a minus. With two parts after a plus, the last one
// decides: if it is a level name the first is a category, otherwise the first is a processor and
// the last a category.
TEST(LoggerSetFilters, SyntaxTable) {
  // Bad input is answered in three ways: an unknown enum name gives an error, too many parts give
  // a warning, and an argument without the sign and "Log:" in front is passed over silently. An
  // unknown processor is silent too.
  const FilterCase cases[] = {
      {{"-Log:ALL", "+Log:MASTER_SERVER", "+Log:UI:WARN"},
       {{LogCategory::MASTER_SERVER, LogLevel::ALL},
        {LogCategory::UI, LogLevel::WARN},
        {LogCategory::NETWORK, LogLevel::NONE}},
       {}},
      {{"-Log:ALL", "+Log:DEBUG"},
       {{LogCategory::DEBUG, LogLevel::ALL}, {LogCategory::AI, LogLevel::NONE}},
       {}},
      {{"+Log:NETWORK:DEBUG"},
       {{LogCategory::NETWORK, LogLevel::DEBUG}, {LogCategory::UI, LogLevel::ALL}},
       {}},
      // DEBUG reads as a level, so Root has to be a category.
      {{"+Log:Root:DEBUG"},
       {{LogCategory::DEBUG, LogLevel::ALL}},
       {{Console::Kind::Error,
         "Failed to Logger.SetFilters(+Log:Root:DEBUG), arg has either invalid syntax or invalid enum name "
         "inside. "
         "...\nCAUSE:\n",
         "Ex: Enum value LogCategory.Root does not exist! [System.Exception]"}}},
      {{"-Log:ALL", "+Log:Root:DEBUG:ALL"},
       {{LogCategory::DEBUG, LogLevel::ALL}, {LogCategory::NETWORK, LogLevel::NONE}},
       {}},
      // 3000 is no level name: NETWORK is taken as a processor, and there is none.
      {{"+Log:NETWORK:3000"}, {{LogCategory::NETWORK, LogLevel::ALL}}, {}},
      {{"+Log:"},
       {},
       {{Console::Kind::Error, std::string(kFailed) + "+Log:)", "LogCategory. does not exist!"}}},
      {{"-Log:"},
       {},
       {{Console::Kind::Error, std::string(kFailed) + "-Log:)", "LogCategory. does not exist!"}}},
      {{"+Log:a:b:BAD"}, {}, {{Console::Kind::Error, kFailed, "Enum value LogLevel.BAD does not exist!"}}},
      {{"+Log:a:b:c:d", "+Log:a:b:c:d:e", "-Log:a:b:c", "-Log:UI"},
       {{LogCategory::UI, LogLevel::NONE}},
       {{Console::Kind::Warning, "Logger.SetFilters(+Log:a:b:c:d): invalid syntax, ignoring.", ""},
        {Console::Kind::Warning, "Logger.SetFilters(+Log:a:b:c:d:e): invalid syntax, ignoring.", ""},
        {Console::Kind::Warning, "Logger.SetFilters(-Log:a:b:c): invalid syntax, ignoring.", ""}}},
      {{"Log:UI", "", "UI"}, {{LogCategory::UI, LogLevel::ALL}}, {}},
      {{"-Log:Root:UI", "+Log:Console.DebugLog:AI:NONE", "+Log:Nowhere:Nothing"},
       {{LogCategory::UI, LogLevel::NONE}, {LogCategory::AI, LogLevel::ALL}},
       {}},
      // A failing argument leaves what came before and after it applied.
      {{"-Log:ALL", "+Log:Nope", "+Log:UI:INFO"},
       {{LogCategory::UI, LogLevel::INFO}, {LogCategory::BOSS, LogLevel::NONE}},
       {{Console::Kind::Error, std::string(kFailed) + "+Log:Nope)", "LogCategory.Nope does not exist!"}}},
  };

  for (const auto& c : cases) {
    std::string label = ::testing::PrintToString(c.args);
    Logger logger;
    // The capture has to exist before SetFilters runs, since that call writes the expected
    // messages.
    vellgard_test::ConsoleCapture console;
    logger.SetFilters(c.args);

    for (const auto& [category, level] : c.limits) {
      EXPECT_EQ(Root(logger).Limit(category), std::optional(level)) << label << " category " << int(category);
    }
    // This must stop the case on a mismatch, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(console.lines.size(), c.console.size()) << label;
    for (size_t i = 0; i < c.console.size(); ++i) {
      EXPECT_EQ(console.lines[i].kind, c.console[i].kind) << label;
      EXPECT_TRUE(console.lines[i].text.starts_with(c.console[i].startsWith)) << label << "\n"
                                                                              << console.lines[i].text;
      EXPECT_NE(console.lines[i].text.find(c.console[i].contains), std::string::npos) << label;
    }
  }
}

// Ends a chain: it counts the entries that reach it and passes nothing on. The counter belongs to
// the caller and must be alive whenever an entry is processed.
class Recorder : public Vellgard::ILogEntryProcessor {
 public:
  explicit Recorder(int* seen) : seen_(seen) {}
  void Init(Logger&) override {}
  void Process(Logger&, Vellgard::LogEntry&) override { ++*seen_; }

 private:
  int* seen_;
};

TEST(LoggerChain, IdsFollowFirstMentionAndTargetsMayBeRegisteredLater) {
  Logger logger;
  EXPECT_EQ(logger.GetProcessorId("Root"), 0);
  EXPECT_EQ(logger.GetProcessorId("Console.DebugLog"), 1);
  // A plain lookup reserves nothing. Only the call with `true` takes an id, which is why "later"
  // then gets 2, the next free one.
  EXPECT_EQ(logger.GetProcessorId("later"), -1);
  EXPECT_EQ(logger.GetProcessorId("later", true), 2);
  EXPECT_EQ(logger.GetProcessor("later"), nullptr);
  // Id 2 is taken but has no processor behind it: asking by name gives null, asking by id throws.
  EXPECT_THROW(logger.GetProcessor(2), engine::KeyNotFoundException);

  // A filter passing to a name nobody has registered yet: its id is taken now.
  logger.Register("Extra", std::make_unique<LEP_FilterByCategory>("Tail"));
  EXPECT_EQ(logger.GetProcessorId("Extra"), 3);
  EXPECT_EQ(logger.GetProcessorId("Tail"), 4);
  int seen = 0;
  logger.Register("Tail", std::make_unique<Recorder>(&seen));
  Vellgard::LogEntry entry;
  // Starting at id 3 bypasses Root, so the entry goes from the Extra filter straight to the
  // recorder.
  logger.Pass(3, entry);
  EXPECT_EQ(seen, 1);

  // Category settings reach every category filter, the new one too.
  logger.SetFilters(std::vector<std::string>{"-Log:UI"});
  entry.level = LogLevel::INFO;
  entry.category = LogCategory::UI;
  logger.Pass(3, entry);
  // The count stays at 1 because Extra itself now holds UI at NONE and INFO is not severe enough
  // to pass anyway.
  EXPECT_EQ(seen, 1);
}

// The decision on an entry's level against its category's limit.
TEST(LoggerFilter, SevereLevelsAlwaysPassOthersUpToTheLimit) {
  // Levels up to ERROR, which is 1000, pass whatever the limit is, so 1001 is the first that
  // "-Log:ALL" can stop. Above that a level passes when it does not exceed the limit: with UI at
  // WARN, WARN is printed and MONITOR is not. Category 27 has no name, and "-Log:ALL" does not
  // close it.
  struct Case {
    std::vector<std::string> filters;
    LogCategory category;
    int level;
    bool printed;
  } cases[] = {
      {{"-Log:ALL"}, LogCategory::UI, int(LogLevel::INFO), false},
      {{"-Log:ALL"}, LogCategory::UI, int(LogLevel::ERROR), true},
      {{"-Log:ALL"}, LogCategory::UI, int(LogLevel::FATAL), true},
      {{"-Log:ALL"}, LogCategory::UI, int(LogLevel::NONE), true},
      {{"-Log:ALL"}, LogCategory::UI, 1001, false},
      {{"+Log:UI:WARN"}, LogCategory::UI, int(LogLevel::WARN), true},
      {{"+Log:UI:WARN"}, LogCategory::UI, int(LogLevel::MONITOR), false},
      {{"+Log:UI:WARN"}, LogCategory::AI, int(LogLevel::TRACE), true},
      {{"-Log:ALL"}, static_cast<LogCategory>(27), int(LogLevel::TRACE), true},
      {{}, LogCategory::UI, 9999, true},
  };
  for (const auto& c : cases) {
    Logger logger;
    logger.SetFilters(c.filters);
    // Capturing starts after the filters are set, so only the entry's own line is counted.
    vellgard_test::ConsoleCapture console;
    logger.Log(static_cast<LogLevel>(c.level), "m", c.category);
    EXPECT_EQ(console.lines.size(), c.printed ? 1u : 0u)
        << ::testing::PrintToString(c.filters) << " " << c.level;
  }
}

}  // namespace
