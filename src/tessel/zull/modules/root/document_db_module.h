#pragma once

#include <mongoc/mongoc.h>

#include <memory>
#include <string>

namespace Tessel::MasterServer {

// Opens the server tier's document database. The connection string carries credentials, so
// it is kept but never logged or put into an error text.
class DocumentDbModule {
 public:
  static constexpr const char* DATABASE_NAME = "valhalla";

  // Creates a client for the connection string and opens DATABASE_NAME with default settings.
  // No server is contacted until the first operation. Throws ArgumentException when the
  // connection string cannot be parsed.
  explicit DocumentDbModule(std::string connectionString);

  mongoc_client_t* client() const { return client_.get(); }
  mongoc_database_t* db() const { return db_.get(); }
  void SetDb(mongoc_database_t* database) { db_.reset(database); }

 private:
  struct ClientDeleter {
    void operator()(mongoc_client_t* client) const { mongoc_client_destroy(client); }
  };
  struct DatabaseDeleter {
    void operator()(mongoc_database_t* database) const { mongoc_database_destroy(database); }
  };

  std::string _connectionString;
  std::unique_ptr<mongoc_client_t, ClientDeleter> client_;
  std::unique_ptr<mongoc_database_t, DatabaseDeleter> db_;
};

}  // namespace Tessel::MasterServer
