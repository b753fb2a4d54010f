/*
 * Checks the helper's text functions without a network: random strings cut from the front of a
 * fresh GUID text, and the extraction of an address from a page.
 */
#include "tessel/zull/zull_helper.h"

#include <gtest/gtest.h>

#include "engine/exception.h"

namespace Tessel::MasterServer {
namespace {

TEST(ZullHelper, CreateRandomStringCutsANewGuidText) {
  ZullHelper helper;
  EXPECT_EQ(helper.CreateRandomString(0), "");
  std::string eight = helper.CreateRandomString(8);
  EXPECT_EQ(eight.size(), 8u);
  // The first eight characters of a GUID text are hex digits, and the ninth, at index 8, is a
  // hyphen. The full text has 36 characters.
  EXPECT_EQ(eight.find_first_not_of("0123456789abcdef"), std::string::npos) << eight;
  EXPECT_NE(eight, helper.CreateRandomString(8));
  EXPECT_EQ(helper.CreateRandomString(36).size(), 36u);
  EXPECT_EQ(helper.CreateRandomString(9)[8], '-');
}

TEST(ZullHelper, CreateRandomStringRefusesLengthsOutsideTheText) {
  ZullHelper helper;
  try {
    helper.CreateRandomString(-1);
    FAIL();
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "length cannot be less than zero. (Parameter 'length')");
  }
  // One past the 36 characters available, so the length is refused rather than shortened.
  EXPECT_THROW(helper.CreateRandomString(37), engine::ArgumentOutOfRangeException);
}

TEST(ZullHelper, PublicIpIsTheTextBetweenTheFirstColonAndTheNextTag) {
  struct Case {
    const char* page;
    const char* ip;
  };
  // The cut starts after the first colon and ends before the next "<": "a:b:c<d" gives "b:c".
  // Without a tag it runs to the end, and without a colon the result is empty. Spaces are kept.
  for (const Case& c : std::vector<Case>{
           {"<html><body>Current IP Address: 203.0.113.7</body></html>", " 203.0.113.7"},
           {"ip:198.51.100.2", "198.51.100.2"},
           {"a:b:c<d", "b:c"},
           {"no colon here", ""},
           {"", ""}}) {
    EXPECT_EQ(ZullHelper::CutPublicIp(c.page), c.ip) << c.page;
  }
}

}  // namespace
}  // namespace Tessel::MasterServer
