/*
 * Pins the text and severity that a log entry gets on the console. Format and GetLevel are called
 * directly with hand-made values, while severity and nested exceptions go through a Logger whose
 * output a ConsoleCapture collects in `lines`.
 */
#include "base/slog/lep_console_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/slog/logger.h"
#include "base/tools/ex_format.h"
#include "support/console_capture.h"

namespace {

using engine::Console;
using Vellgard::LEP_ConsoleLog;
using Vellgard::LogCategory;
using Vellgard::LogEntry;
using Vellgard::LogLevel;

TEST(LEP_ConsoleLog, LineFormat) {
  const std::vector<std::string> oneTag = {"x"};
  const std::vector<std::string> twoTags = {"a", "b c"};
  // An entity or scope of -1 is left out, but 0 is printed, as "[E0] [Sc0]" shows. NONE and UNSPEC
  // print no category, and 27, which has no name, prints as its number.
  struct Case {
    LogCategory category;
    int entity, scope;
    const std::vector<std::string>* tags;
    std::string expected;
  } cases[] = {
      {LogCategory::UI, 7, -1, &oneTag, "[812] [UI] [E7] <x> shown"},
      {LogCategory::NONE, -1, -1, nullptr, "[812] shown"},
      {LogCategory::UNSPEC, -1, -1, nullptr, "[812] shown"},
      {LogCategory::MASTER_SERVER, -1, 3, &twoTags, "[812] [MASTER_SERVER] [Sc3] <a> <b c> shown"},
      {static_cast<LogCategory>(27), 0, 0, nullptr, "[812] [27] [E0] [Sc0] shown"},
  };
  for (const auto& c : cases) {
    LogEntry entry;
    entry.level = LogLevel::INFO;
    entry.msg = "shown";
    entry.category = c.category;
    entry.entity = c.entity;
    entry.scope = c.scope;
    if (c.tags) entry.tags = *c.tags;
    entry.engineFrame = 812;
    EXPECT_EQ(LEP_ConsoleLog::Format(entry), c.expected);
  }
}

TEST(LEP_ConsoleLog, LineWithExceptionIsTheExceptionTextHeadedByTheLine) {
  engine::FormatException ex("bad value");
  LogEntry entry;
  entry.msg = "parse";
  entry.category = LogCategory::NETWORK;
  entry.ex = ex.Clone();
  entry.engineFrame = 3;
  EXPECT_EQ(LEP_ConsoleLog::Format(entry),
            Vellgard::ExFormat::Format(entry.ex.get(), "[3] [NETWORK] parse", ""));
  // The comparison above follows whatever ExFormat returns, so this one fixes the actual wording
  // of the head.
  EXPECT_TRUE(LEP_ConsoleLog::Format(entry).starts_with("[3] [NETWORK] parse ...\nCAUSE:\nEx: bad value"));
}

TEST(LEP_ConsoleLog, GetLevelNamesOrDistanceToNextNamedLevel) {
  // A value between two names takes the next name above it plus the distance up to that level:
  // 1500 lies 500 below WARN at 2000, so it reads "WARN+500". Above ALL there is no further name,
  // so 20000 reads "ALL" with no distance.
  struct Case {
    int level;
    const char* text;
  } cases[] = {{1000, "ERROR"},     {1500, "WARN+500"}, {-5, "NONE+5"}, {1, "FATAL"},
               {6500, "TRACE+500"}, {10000, "ALL"},     {20000, "ALL"}};
  for (const auto& c : cases) EXPECT_EQ(LEP_ConsoleLog::GetLevel(c.level), c.text) << c.level;
}

TEST(LEP_ConsoleLog, SeverityFollowsLevel) {
  // The values sit on both sides of each border: 1000 is still an error and 1001 a warning, 2000
  // is still a warning and 2001 plain info.
  struct Case {
    int level;
    Console::Kind kind;
  } cases[] = {{0, Console::Kind::Error},      {1, Console::Kind::Error},      {1000, Console::Kind::Error},
               {1001, Console::Kind::Warning}, {2000, Console::Kind::Warning}, {2001, Console::Kind::Info},
               {7000, Console::Kind::Info}};
  for (const auto& c : cases) {
    Vellgard::Logger logger;
    vellgard_test::ConsoleCapture console;
    logger.Log(static_cast<LogLevel>(c.level), "m");
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0].kind, c.kind) << c.level;
  }
}

TEST(LEP_ConsoleLog, NestedExceptionsFollowTheLineThroughTheExceptionOutput) {
  // The chain is built from the inside out, because each exception takes its cause when it is
  // constructed.
  auto innermost = std::make_shared<engine::FormatException>("innermost");
  auto middle = std::make_shared<engine::InvalidOperationException>("middle", innermost);
  auto outer = std::make_shared<engine::Exception>("outer", middle);
  Vellgard::Logger logger;
  vellgard_test::ConsoleCapture console;
  logger.Log(LogLevel::WARN, "failed", LogCategory::UNSPEC, {}, -1, -1, outer);

  // One line for the log entry, one for the outer exception, and a heading plus a text for each of
  // the two nested ones: 1 + 1 + 2 * 2 = 6.
  ASSERT_EQ(console.lines.size(), 6u);
  EXPECT_EQ(console.lines[0].kind, Console::Kind::Warning);
  EXPECT_TRUE(console.lines[0].text.find(" failed ...\nCAUSE:\nEx: outer [System.Exception]") !=
              std::string::npos);
  const std::pair<Console::Kind, std::string> rest[] = {
      {Console::Kind::Exception, "outer"},     {Console::Kind::Warning, "NESTED EXCEPTION:"},
      {Console::Kind::Exception, "middle"},    {Console::Kind::Warning, "NESTED EXCEPTION:"},
      {Console::Kind::Exception, "innermost"},
  };
  for (size_t i = 0; i < std::size(rest); ++i) {
    // The offset of 1 skips the log line itself, which was checked above.
    EXPECT_EQ(console.lines[i + 1].kind, rest[i].first) << i;
    EXPECT_NE(console.lines[i + 1].text.find(rest[i].second), std::string::npos) << i;
  }
}

}  // namespace
