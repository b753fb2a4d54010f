/*
 * Checks how a log console keeps entries and turns them into display lines. Entries are stored one
 * by one, up to a limit that drops the oldest. Collapsing and time stamps are applied only when
 * lines are requested, so changing those settings also affects entries already stored.
 */
#include "tessel/utils/gui_console.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tessel::Utils::DateTime;
using Tessel::Utils::GUIConsole;
using Type = GUIConsole::LogType;

GUIConsole::LogEntry At(std::string message, Type type = Type::Log, std::string stack = "") {
  // 420,000 ticks of 100 nanoseconds are 42 milliseconds, hence the .042 in the expected texts.
  return {DateTime(2026, 3, 4, 9, 5, 7).Add(Tessel::Utils::Ticks(420'000)), std::move(message),
          std::move(stack), type};
}

// The duplicates argument counts the extra repeats, so 2 is displayed as (3) and 0 shows no
// counter. The stack is appended for an Error but not for an Exception.
TEST(GUIConsole, EntryText) {
  struct Case {
    GUIConsole::LogEntry entry;
    bool showDateTime;
    int duplicates;
    std::string expected;
  } cases[] = {
      {At("hello"), true, 0, "09:05:07.042: hello"},
      {At("hello"), false, 0, "hello"},
      {At("hello"), true, 2, "09:05:07.042 (3): hello"},
      {At("hello"), false, 1, "(2): hello"},
      {At("boom", Type::Error, "at A.B ()"), false, 0, "boom at A.B ()"},
      {At("odd", Type::Exception, "at A.B ()"), false, 0, "odd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GUIConsole::EntryText(c.entry, c.showDateTime, c.duplicates), c.expected);
  }
}

TEST(GUIConsole, CollapsesRunsOfEqualMessages) {
  GUIConsole console;
  console.ShowDateTime = false;
  for (const char* message : {"a", "same", "same", "same", "b", "same"}) console.Add(At(message));
  // Its message equals an earlier one, but "same" stands between them, so it keeps its own line
  // when collapsing is on.
  console.Add(At("b", Type::Warning));

  std::vector<std::string> texts;
  for (const auto& line : console.Lines()) texts.push_back(line.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "same", "same", "same", "b", "same", "b"}));

  // Only neighbouring repeats merge: the run of three becomes "(3): same", while the later single
  // "same" stays separate.
  console.CollapseDuplicates = true;
  texts.clear();
  for (const auto& line : console.Lines()) texts.push_back(line.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "(3): same", "b", "same", "b"}));
}

TEST(GUIConsole, KeepsTheLatestMaxLogEntriesAndClears) {
  GUIConsole console;
  console.MaxLogEntries = 3;
  console.ShowDateTime = false;
  // Five messages against a limit of three leave 3, 4 and 5.
  for (const char* message : {"1", "2", "3", "4", "5"}) console.HandleLog(message, "", Type::Log);
  ASSERT_EQ(console.Count(), 3u);
  EXPECT_EQ(console.Lines().front().Text, "3");
  console.Clear();
  EXPECT_EQ(console.Count(), 0u);
}

TEST(GUIConsole, TitleNamesTheToggleKeyAndKindsHaveTheirColours) {
  GUIConsole console;
  EXPECT_EQ(console.WindowTitle(), "Console  (Hit 'Escape' to hide/show)");
  EXPECT_EQ(GUIConsole::ColorOf(Type::Exception), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(GUIConsole::ColorOf(Type::Assert), (engine::Color{0, 1, 1, 1}));
  EXPECT_EQ(GUIConsole::ColorOf(Type::Warning), (engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
  EXPECT_EQ(GUIConsole::ColorOf(Type::Log), engine::Color::White());
}

}  // namespace
