#include "tessel/zull/modules/root/document_db_module.h"

#include <cstdlib>
#include <mutex>

#include "engine/exception.h"

namespace Tessel::MasterServer {
namespace {

void InitDriverOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    mongoc_init();
    // mongoc_cleanup runs at exit, once nothing of the driver is left.
    std::atexit(mongoc_cleanup);
  });
}

}  // namespace

DocumentDbModule::DocumentDbModule(std::string connectionString)
    : _connectionString(std::move(connectionString)) {
  InitDriverOnce();
  bson_error_t error;
  mongoc_uri_t* uri = mongoc_uri_new_with_error(_connectionString.c_str(), &error);
  // The driver's message may quote the string; only its category is passed on.
  if (uri == nullptr)
    throw engine::ArgumentException("The document database connection string is not valid.");
  client_.reset(mongoc_client_new_from_uri(uri));
  mongoc_uri_destroy(uri);
  if (!client_) throw engine::ArgumentException("The document database client could not be created.");
  db_.reset(mongoc_client_get_database(client_.get(), DATABASE_NAME));
}

}  // namespace Tessel::MasterServer
