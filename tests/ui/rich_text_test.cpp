/*
 * Checks how ParseRichText splits a string into lines of styled runs, and how PlainTextOf joins
 * such lines into text again. A table of cases drives one parameterised test, which parses with
 * markup on and compares the runs line by line. The two tests after it cover parsing with markup
 * off and the text left once tags are dropped. Expected runs use kBase where no tag applies and
 * With where one does.
 */
#include "ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

const TextStyle kBase{Color::White(), 20, false, false};

// The default size repeats the 20 in kBase, so the two must change together.
TextStyle With(Color c, int size = 20, bool bold = false, bool italic = false) { return {c, size, bold, italic}; }

struct Case {
  // GoogleTest uses this as the test's suffix, so it must be unique and made of letters and
  // digits.
  std::string name;
  std::string input;
  // A blank line is an entry without runs: NewLinesKeepStyle expects four entries, the third
  // empty.
  std::vector<std::vector<TextRun>> lines;
};

const Color kGreen = Color::FromBytes(0, 128, 0);
const Color kRed = Color::FromBytes(255, 0, 0);

class RichTextParse : public testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesStyledRunsPerLine) {
  const auto& c = GetParam();
  const auto lines = ParseRichText(c.input, kBase, true);
  // Must stop on a mismatch, because the loop indexes c.lines by the parsed count.
  ASSERT_EQ(lines.size(), c.lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].runs, c.lines[i]) << "line " << i;
}

// A closing tag ends the latest style of its own kind, not the innermost tag: in
// CrossedTagsCloseByKind, </b> leaves y italic. A tag that can't be read stays in the text as
// typed and joins the run around it.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    testing::Values(
        Case{"Plain", "Spawning player", {{{"Spawning player", kBase}}}},
        Case{"Empty", "", {{}}},
        Case{"NamedColor", "a<color=green>b</color>c", {{{"a", kBase}, {"b", With(kGreen)}, {"c", kBase}}}},
        Case{"NamedColorAnyCase", "<color=RED>x</color>", {{{"x", With(kRed)}}}},
        Case{"QuotedColor", "<color=\"red\">x", {{{"x", With(kRed)}}}},
        Case{"HexColor", "<color=#0080FF>x</color>", {{{"x", With(Color::FromBytes(0, 128, 255))}}}},
        Case{"HexColorWithAlpha", "<color=#ff000080>x", {{{"x", With(Color::FromBytes(255, 0, 0, 128))}}}},
        Case{"SizeBoldItalicNested",
             "<size=30><b>B<i>BI</i></b></size>",
             {{{"B", With(Color::White(), 30, true)}, {"BI", With(Color::White(), 30, true, true)}}}},
        Case{"NestedColorsRestoreOuter",
             "<color=red>r<color=green>g</color>r</color>",
             {{{"r", With(kRed)}, {"g", With(kGreen)}, {"r", With(kRed)}}}},
        Case{"CrossedTagsCloseByKind",
             "<b><i>x</b>y</i>z",
             {{{"x", With(Color::White(), 20, true, true)}, {"y", With(Color::White(), 20, false, true)}, {"z", kBase}}}},
        Case{"NewLinesKeepStyle",
             "<color=red>one\ntwo</color>\n\nfour",
             {{{"one", With(kRed)}}, {{"two", With(kRed)}}, {}, {{"four", kBase}}}},
        Case{"UnknownTagLiteral", "<u>x</u>", {{{"<u>x</u>", kBase}}}},
        Case{"UnknownColorNameLiteral", "<color=banana>x", {{{"<color=banana>x", kBase}}}},
        Case{"ShortHexLiteral", "<color=#fff>x", {{{"<color=#fff>x", kBase}}}},
        Case{"BadHexDigitLiteral", "<color=#12345g>x", {{{"<color=#12345g>x", kBase}}}},
        Case{"SizeNotNumberLiteral", "<size=big>x", {{{"<size=big>x", kBase}}}},
        Case{"SizeZeroLiteral", "<size=0>x", {{{"<size=0>x", kBase}}}},
        Case{"SizeTrailingJunkLiteral", "<size=12px>x", {{{"<size=12px>x", kBase}}}},
        Case{"CloseWithoutOpenLiteral", "x</b>", {{{"x</b>", kBase}}}},
        Case{"BoldWithValueLiteral", "<b=1>x", {{{"<b=1>x", kBase}}}},
        Case{"UnterminatedTagLiteral", "a<color=red", {{{"a<color=red", kBase}}}},
        Case{"LessThanBeforeTag", "1<2 <b>x</b>",
             {{{"1<2 ", kBase}, {"x", With(Color::White(), 20, true)}}}},
        Case{"LoneBrackets", "<>x<", {{{"<>x<", kBase}}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(RichTextPlainMode, ShowsMarkupLiterally) {
  const std::string name = "<color=red>Olaf</color>\n<b>";
  const auto lines = ParseRichText(name, kBase, false);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{"<color=red>Olaf</color>", kBase}}));
  EXPECT_EQ(lines[1].runs, (std::vector<TextRun>{{"<b>", kBase}}));
  EXPECT_EQ(PlainTextOf(lines), name);
}

// The unknown <x> survives because the parser keeps it as text, while the line break comes from
// joining the two lines.
TEST(RichTextPlainMode, PlainTextOfRichDropsTagsOnly) {
  EXPECT_EQ(PlainTextOf(ParseRichText("<size=30>Hi</size>\n<i>you</i> <x>", kBase, true)), "Hi\nyou <x>");
}

}  // namespace
}  // namespace ui
