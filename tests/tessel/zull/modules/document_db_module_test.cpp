#include "tessel/zull/modules/root/document_db_module.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/exception.h"

namespace Tessel::MasterServer {
namespace {

TEST(DocumentDbModule, OpensTheNamedDatabaseWithoutAServer) {
  DocumentDbModule module("mongodb://user:secret@127.0.0.1:1/?serverSelectionTimeoutMS=10");
  ASSERT_NE(module.client(), nullptr);
  ASSERT_NE(module.db(), nullptr);
  EXPECT_STREQ(mongoc_database_get_name(module.db()), "valhalla");
}

TEST(DocumentDbModule, BadConnectionStringFailsWithoutShowingIt) {
  testing::internal::CaptureStderr();
  try {
    DocumentDbModule module("not-a-database://user:hunter2@host");
    FAIL() << "accepted a malformed connection string";
  } catch (const engine::ArgumentException& e) {
    EXPECT_EQ(std::string(e.what()).find("hunter2"), std::string::npos);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("hunter2"), std::string::npos);
}

}  // namespace
}  // namespace Tessel::MasterServer
