#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace support {

// A small HTTP/1.1 server on 127.0.0.1 for tests: fixed replies by path, optionally over TLS
// with a given certificate. Each connection gets one reply and is closed.
class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};  // before anything is sent
    bool sendLength = true;              // without it the body ends when the connection closes
  };
  struct Tls {
    std::filesystem::path certificate;
    std::filesystem::path key;
  };

  explicit LoopbackHttpServer(std::optional<Tls> tls = std::nullopt);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Paths without a route get 404 "not found".
  void Route(const std::string& path, Reply reply);
  std::uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>" (or https) followed by the path.
  std::string Url(std::string_view path) const;
  // The request paths served so far, in order.
  std::vector<std::string> Requests() const;

  // A loopback port that nothing listens on at the moment of the call.
  static std::uint16_t UnusedPort();

 private:
  void AcceptLoop();
  void Serve(int fd);
  std::optional<Reply> ReplyFor(const std::string& path);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  SSL_CTX* tls_ = nullptr;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, Reply> routes_;
  std::vector<std::string> requests_;
  std::set<int> open_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace support
