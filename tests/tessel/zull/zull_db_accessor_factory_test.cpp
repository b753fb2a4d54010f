/*
 * Checks a registry that holds one accessor per C++ type. A type that was not stored reads as
 * null, and storing a second object of the same type replaces the first and logs a warning.
 */
#include "tessel/zull/zull_db_accessor_factory.h"

#include <gtest/gtest.h>

#include "support/package_log_capture.h"
#include "tessel/logging/logs.h"

namespace Tessel::MasterServer {
namespace {

struct AccountsAccessor {
  int id = 0;
};
struct ProfilesAccessor {};

TEST(ZullDbAccessorFactory, KeepsOneAccessorPerTypeAndWarnsOnOverwrite) {
  support::PackageLogCapture packageLog;
  ZullDbAccessorFactory factory;
  EXPECT_EQ(factory.GetAccessor<AccountsAccessor>(), nullptr);
  // Gives the log a known last entry; finding it still last further down proves that the first
  // store and the lookups logged nothing.
  Logs::Warn(std::string("marker"));
  factory.SetAccessor(std::make_shared<AccountsAccessor>(AccountsAccessor{1}));
  EXPECT_EQ(factory.GetAccessor<AccountsAccessor>()->id, 1);
  EXPECT_EQ(factory.GetAccessor<ProfilesAccessor>(), nullptr);

  EXPECT_EQ(packageLog.Last(), "marker");
  factory.SetAccessor(std::make_shared<AccountsAccessor>(AccountsAccessor{2}));
  EXPECT_EQ(factory.GetAccessor<AccountsAccessor>()->id, 2);
  EXPECT_EQ(packageLog.Last(),
            "Database accessor of type Tessel::MasterServer::(anonymous namespace)::AccountsAccessor was "
            "overwriten");
}

}  // namespace
}  // namespace Tessel::MasterServer
