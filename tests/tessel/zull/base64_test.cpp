/*
 * Checks standard Base64 both ways, with strict rules on decoding.
 */
#include "tessel/zull/base64.h"

#include <gtest/gtest.h>

#include "engine/exception.h"
#include "hex.h"

namespace Tessel::MasterServer {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardAlphabetWithPadding) {
  struct Case {
    std::string raw, text;
  };
  // The last row's bits split into 62, 63, 62, 63, the two symbols that differ in the URL-safe
  // alphabet.
  for (const auto& c : std::vector<Case>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
                                         {"foob", "Zm9vYg=="}, {"\xfb\xff\xbf", "+/+/"}}) {
    EXPECT_EQ(Base64::Encode(ZullTest::Bytes(c.raw)), c.text);
    EXPECT_EQ(Base64::Decode(c.text), ZullTest::Bytes(c.raw)) << c.text;
  }
}

TEST(Base64, RefusesTextThatIsNotBase64) {
  // Covers wrong padding, a foreign character, data after padding and URL-safe symbols.
  for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v*A==", "Zg==Zg==", "=Zg=", "Zm-_"}) {
    EXPECT_THROW(Base64::Decode(text), engine::FormatException) << text;
  }
}

}  // namespace
}  // namespace Tessel::MasterServer
