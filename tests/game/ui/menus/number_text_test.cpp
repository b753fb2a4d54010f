/*
 * Checks the text NumberText::SetText puts in a label for integers, floats and doubles, with and
 * without text around the number. Each test reuses one label, so every call also has to replace
 * what the call before it left there.
 */
#include "game/ui/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ui/label.h"

namespace Vellgard {
namespace {

TEST(NumberText, IntegersOfEveryWidthIncludingTheExtremes) {
  ui::Label label;
  struct Case {
    std::int64_t number;
    const char* text;
  };
  for (const Case& c : {Case{0, "0"}, Case{-45, "-45"}, Case{7, "7"}, Case{1000, "1000"}}) {
    // The cast makes the argument 32 bits wide; other widths get their own calls below.
    NumberText::SetText(label, static_cast<std::int32_t>(c.number));
    EXPECT_EQ(label.text(), c.text);
  }
  NumberText::SetText(label, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(label.text(), "-2147483648");
  NumberText::SetText(label, std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(label.text(), "4294967295");
  NumberText::SetText(label, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(label.text(), "-9223372036854775808");
  NumberText::SetText(label, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(label.text(), "18446744073709551615");
  NumberText::SetText(label, std::int8_t{-128});
  EXPECT_EQ(label.text(), "-128");
  NumberText::SetText(label, std::uint16_t{65535});
  EXPECT_EQ(label.text(), "65535");
  NumberText::SetText(label, std::int16_t{-32768});
  EXPECT_EQ(label.text(), "-32768");
}

TEST(NumberText, PrefixAndPostfixSurroundTheNumber) {
  ui::Label label;
  NumberText::SetText(label, 7, "x", "%");
  EXPECT_EQ(label.text(), "x7%");
  NumberText::SetText(label, -12, "", "");
  EXPECT_EQ(label.text(), "-12");
  // A text beyond the buffer is cut, never written past it.
  const std::string longText(100, 'a');
  NumberText::SetText(label, 5, "", longText);
  EXPECT_EQ(label.text().size(), static_cast<std::size_t>(NumberText::kBufferSize));
  // A short number straight after the cut text shows that nothing of the long one remains.
  NumberText::SetText(label, 3);
  EXPECT_EQ(label.text(), "3");
}

TEST(NumberText, DecimalsAreCutAndTrailingZerosDropped) {
  ui::Label label;
  struct Case {
    double number;
    int precision;
    const char* text;
  };
  // Digits past the precision are cut toward zero, not rounded: 1.999 at 2 gives 1.99, and -0.25
  // at 1 gives -0.2. A fraction of zeros goes together with its point, and -0.04 at 1 loses its
  // sign too.
  const Case cases[] = {
      {3.5, 2, "3.5"}, {2.0, 2, "2"},    {-0.25, 1, "-0.2"},  {-0.04, 1, "0"},
      {-2.0, 1, "-2"}, {12.75, 0, "12"}, {0.125, 3, "0.125"}, {1.999, 2, "1.99"},
  };
  for (const Case& c : cases) {
    NumberText::SetText(label, static_cast<float>(c.number), c.precision);
    EXPECT_EQ(label.text(), c.text) << "float " << c.number;
    NumberText::SetText(label, c.number, c.precision);
    EXPECT_EQ(label.text(), c.text) << "double " << c.number;
  }
  NumberText::SetText(label, 1.5f, 1, "+", "s");
  EXPECT_EQ(label.text(), "+1.5s");
  // Infinity is expected as the largest unsigned 32-bit number, without decimals despite the
  // precision of 2.
  NumberText::SetText(label, std::numeric_limits<float>::infinity(), 2);
  EXPECT_EQ(label.text(), "4294967295");
}

}  // namespace
}  // namespace Vellgard
