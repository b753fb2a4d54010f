/*
 * Pins the layout of exception texts, from the indent of a stack trace to a chain of three nested
 * exceptions. The target site and stack trace are read back from the exception and not written
 * out, so the tests fix where these parts stand and not what they contain.
 */
#include "base/tools/ex_format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The last argument is the type name that appears in brackets, as in "[Core.FormatError]".
VELLGARD_EXCEPTION(FormatError, ::engine::Exception, "Core.FormatError");

using Vellgard::ExFormat;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  // The rest after the last newline is added even when it is empty, so "a\n" gives "a" and "".
  lines.push_back(text.substr(start));
  return lines;
}

TEST(ExFormat, IndentStacktraceSplitsInClausesAndIndentsEveryLine) {
  // The first line gets no indent, since the caller writes that in front of the result. In the
  // second case the next frame starts with four spaces, its own two plus the indent of two, and
  // the "in" clause moves to a line of its own.
  struct Case {
    std::string stack, indent, expected;
  } cases[] = {
      {"", "  ", ""},
      {"  at A.B () in f:1\n  at C.D ()", "  ", "  at A.B ()\n      in f:1\n    at C.D ()"},
      {"  at A.B ()", "", "  at A.B ()"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExFormat::IndentStacktrace(c.stack, c.indent), c.expected) << c.stack;
}

TEST(ExFormat, MissingExceptionSaysSo) {
  // The message is dropped when there is no exception, but the indent is kept.
  EXPECT_EQ(ExFormat::Format(nullptr, "ignored", "> "), "> no exception (e == null)");
  EXPECT_EQ(ExFormat::FormatBasic(nullptr, "  "), "  no exception (e == null)");
}

TEST(ExFormat, SingleExceptionWithMessageHasCauseHeadAndIndentedBody) {
  FormatError e("bad value");
  e.SetSource("core");
  std::string text = ExFormat::Format(e, "M", "");

  std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "M ...");
  EXPECT_EQ(lines[1], "CAUSE:");
  EXPECT_EQ(lines[2], "Ex: bad value [Core.FormatError]");
  EXPECT_EQ(lines[3], "  in core site " + e.TargetSite());
  EXPECT_EQ(lines[4], "  STACKTRACE:");
  // 12 is the length of "STACKTRACE:" with its newline, so the comparison covers all that follows
  // the heading.
  EXPECT_EQ(text.substr(text.find("STACKTRACE:\n") + 12),
            "  " + ExFormat::IndentStacktrace(e.StackTrace(), "  "));
  EXPECT_EQ(text.find("BASED ON:"), std::string::npos);
  EXPECT_EQ(text.find("NESTED EXCEPTION:"), std::string::npos);
}

TEST(ExFormat, ThreeLevelsNestBasedOnAndIndentEachLevelByTwo) {
  auto innermost = std::make_shared<FormatError>("innermost");
  auto middle = std::make_shared<FormatError>("middle", innermost);
  FormatError outer("outer", middle);
  std::string text = ExFormat::Format(outer);

  // Outer part and its base; the middle one nested by two spaces with its own base; the
  // innermost nested once more (the nesting head's trailing indent adds to its own).
  std::vector<std::string> markers = {
      "Ex: outer [Core.FormatError]", "\nBASED ON:\nEx: innermost [Core.FormatError]",
      "\nNESTED EXCEPTION:\n  Ex: middle [Core.FormatError]", "\n  BASED ON:\n  Ex: innermost",
      "\n  NESTED EXCEPTION:\n      Ex: innermost"};
  // Each search starts behind the previous marker, so the parts must appear in exactly this order.
  size_t at = 0;
  for (const auto& marker : markers) {
    size_t found = text.find(marker, at);
    ASSERT_NE(found, std::string::npos) << "missing after " << at << ": " << marker << "\n" << text;
    at = found + marker.size();
  }
  // The innermost exception is its own base: no third BASED ON.
  size_t basedOn = 0;
  for (size_t p = text.find("BASED ON:"); p != std::string::npos; p = text.find("BASED ON:", p + 1))
    ++basedOn;
  EXPECT_EQ(basedOn, 2u);
  EXPECT_EQ(text.find("\n    BASED ON:"), std::string::npos);
}

}  // namespace
