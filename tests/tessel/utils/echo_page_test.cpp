#include "tessel/utils/echo_page.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tessel::Utils {
namespace {

// The same pages through both rules: the package keeps what follows the colon as it is, the
// game drops the character after the colon and trims.
TEST(EchoPage, PackageAndGameCutTheAddressByTheirOwnRules) {
  struct Case {
    const char* page;
    const char* package;
    const char* game;
  };
  for (const Case& c :
       std::vector<Case>{{"<body>Current IP Address: 203.0.113.7</body>", " 203.0.113.7", "203.0.113.7"},
                         {"ip:198.51.100.2", "198.51.100.2", "98.51.100.2"},
                         {"IP:  198.51.100.2 \n<br>", "  198.51.100.2 \n", "198.51.100.2"},
                         {"Address: 2001:db8::1</p>", " 2001:db8::1", "2001:db8::1"},
                         {"a:b:c<d", "b:c", ":c"},
                         {"x:", "", ""},
                         {"no colon here", "", ""},
                         {"", "", ""}}) {
    EXPECT_EQ(EchoPage::CutPublicIp(c.page), c.package) << c.page;
    EXPECT_EQ(EchoPage::CutAddress(c.page), c.game) << c.page;
  }
}

}  // namespace
}  // namespace Tessel::Utils
