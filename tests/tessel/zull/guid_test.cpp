#include "tessel/zull/guid.h"

#include <gtest/gtest.h>

namespace Tessel::MasterServer {
namespace {

TEST(Guid, TextIsLowerCaseVersion4InGroups) {
  std::string a = Guid::NewText();
  ASSERT_EQ(a.size(), 36u);
  for (size_t i = 0; i < a.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    EXPECT_EQ(a[i] == '-', dash) << a;
    if (!dash) {
      EXPECT_NE(std::string("0123456789abcdef").find(a[i]), std::string::npos) << a;
    }
  }
  EXPECT_EQ(a[14], '4') << a;
  EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos) << a;
  EXPECT_NE(a, Guid::NewText());
}

}  // namespace
}  // namespace Tessel::MasterServer
