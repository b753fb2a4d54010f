#include "tessel/zull/guid.h"

#include <gtest/gtest.h>

#include <regex>

namespace Tessel::MasterServer {
namespace {

TEST(Guid, TextIsLowerCaseVersion4InGroups) {
  std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::string a = Guid::NewText();
  EXPECT_TRUE(std::regex_match(a, form)) << a;
  EXPECT_NE(a, Guid::NewText());
}

}  // namespace
}  // namespace Tessel::MasterServer
