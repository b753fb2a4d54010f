#include "tessel/zull/zull_db_accessor_factory.h"

#include <gtest/gtest.h>

#include "tessel/logging/log_manager.h"

namespace Tessel::MasterServer {
namespace {

struct AccountsAccessor {
  int id = 0;
};
struct ProfilesAccessor {};

// The latest text the package logger kept, "" when it is not a text.
std::string LastLog() {
  auto logs = Logging::LogManager::PooledLogs();
  if (logs.empty()) return "";
  const auto* text = std::get_if<std::string>(&logs.back().Message);
  return text ? *text : "";
}

TEST(ZullDbAccessorFactory, KeepsOneAccessorPerTypeAndWarnsOnOverwrite) {
  ZullDbAccessorFactory factory;
  EXPECT_EQ(factory.GetAccessor<AccountsAccessor>(), nullptr);
  Logs::Warn(std::string("marker"));
  factory.SetAccessor(std::make_shared<AccountsAccessor>(AccountsAccessor{1}));
  EXPECT_EQ(factory.GetAccessor<AccountsAccessor>()->id, 1);
  EXPECT_EQ(factory.GetAccessor<ProfilesAccessor>(), nullptr);

  EXPECT_EQ(LastLog(), "marker");
  factory.SetAccessor(std::make_shared<AccountsAccessor>(AccountsAccessor{2}));
  EXPECT_EQ(factory.GetAccessor<AccountsAccessor>()->id, 2);
  EXPECT_EQ(LastLog(),
            "Database accessor of type Tessel::MasterServer::(anonymous namespace)::AccountsAccessor was overwriten");
}

}  // namespace
}  // namespace Tessel::MasterServer
