/*
 * Serves canned replies with one thread that accepts and one thread per connection. The
 * constructor binds a listener and starts the accept loop, which hands each socket to a thread
 * that reads the request head, looks up a reply by path, waits out its delay and writes it.
 * Routes, recorded paths, open sockets and the stop flag are shared under one mutex. Shutdown sets
 * the flag, wakes the blocked threads, joins them, and then releases the listener and the TLS
 * context they were using.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace support {
namespace {

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// Plain or TLS reads and writes on one accepted connection.
class Connection {
 public:
  // The TLS handshake runs here, on the connection's own thread. If it fails, Ready() stays false
  // and Serve sends nothing.
  Connection(int fd, SSL_CTX* tls) : fd_(fd) {
    if (!tls) return;
    ssl_ = SSL_new(tls);
    SSL_set_fd(ssl_, fd);
    handshaken_ = SSL_accept(ssl_) == 1;
  }
  // The descriptor is not closed here: Serve closes it after this object is gone, so the TLS
  // goodbye still has a socket to go out on.
  ~Connection() {
    if (ssl_) {
      if (handshaken_) SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
  }
  bool Ready() const { return !ssl_ || handshaken_; }
  long Read(char* data, size_t size) {
    return ssl_ ? SSL_read(ssl_, data, int(size)) : ::recv(fd_, data, size, 0);
  }
  bool Write(std::string_view data) {
    // One call may take only part of the data: if 4 of 10 bytes go out, the next round sends the
    // other 6. Empty data succeeds without a call.
    while (!data.empty()) {
      long n = ssl_ ? SSL_write(ssl_, data.data(), int(data.size()))
                    : ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      data.remove_prefix(size_t(n));
    }
    return true;
  }

 private:
  int fd_;
  SSL* ssl_ = nullptr;
  bool handshaken_ = false;
};

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::optional<Tls> tls) {
  // OpenSSL writes with plain write(): a client that hangs up mid-handshake must not kill the
  // test process.
  std::signal(SIGPIPE, SIG_IGN);
  if (tls) {
    tls_ = SSL_CTX_new(TLS_server_method());
    if (SSL_CTX_use_certificate_chain_file(tls_, tls->certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_, tls->key.c_str(), SSL_FILETYPE_PEM) != 1) {
      SSL_CTX_free(tls_);
      throw std::runtime_error("cannot load the test server's certificate");
    }
  }
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port was left at 0, so the kernel picks a free one and getsockname reads it back.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on loopback");
  port_ = ntohs(address.sin_port);
  // Started last, when the port is known and nothing after it can throw past a running thread.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = true;
    // Shut down rather than closed, because the serving thread still owns the descriptor; its
    // blocked read returns and it can finish.
    for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
  }
  stopped_.notify_all();
  ::shutdown(listener_, SHUT_RDWR);  // wakes the blocked accept
  acceptor_.join();
  // With the acceptor joined nobody adds threads, so no lock is needed. Holding it would deadlock,
  // since Serve locks it to finish.
  for (std::thread& connection : connections_) connection.join();
  ::close(listener_);
  SSL_CTX_free(tls_);
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> guard(mutex_);
  routes_[path] = std::move(reply);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return requests_;
}

std::uint16_t LoopbackHttpServer::UnusedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

void LoopbackHttpServer::AcceptLoop() {
  for (;;) {
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    std::lock_guard<std::mutex> guard(mutex_);
    // Checked under the lock, so a socket is either in open_ before the destructor walks it or is
    // closed here.
    if (fd < 0 || stopping_) {
      if (fd >= 0) ::close(fd);
      return;
    }
    open_.insert(fd);
    connections_.emplace_back([this, fd] { Serve(fd); });
  }
}

std::optional<LoopbackHttpServer::Reply> LoopbackHttpServer::ReplyFor(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  requests_.push_back(path);
  auto found = routes_.find(path);
  Reply reply = found == routes_.end() ? Reply{404, "not found", {}, {}, true} : found->second;
  // The wait gives up the mutex, so a slow reply does not hold up other connections. Stopping ends
  // it early and no reply is sent.
  if (stopped_.wait_for(lock, reply.delay, [this] { return stopping_; })) return std::nullopt;
  return reply;
}

void LoopbackHttpServer::Serve(int fd) {
  {
    Connection connection(fd, tls_);
    std::string request;
    char buffer[4096];
    while (connection.Ready() && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      long n = connection.Read(buffer, sizeof buffer);
      if (n <= 0) break;
      request.append(buffer, size_t(n));
    }
    // "GET /path HTTP/1.1"
    size_t start = request.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from index
    // 4.
    size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    if (end != std::string::npos) {
      if (std::optional<Reply> reply = ReplyFor(request.substr(start + 1, end - start - 1))) {
        std::string head = "HTTP/1.1 " + std::to_string(reply->status) + " " + Reason(reply->status) + "\r\n";
        if (reply->sendLength) head += "Content-Length: " + std::to_string(reply->body.size()) + "\r\n";
        for (const auto& [name, value] : reply->headers) head += name + ": " + value + "\r\n";
        head += "Connection: close\r\n\r\n";
        connection.Write(head) && connection.Write(reply->body);
      }
    }
  }
  // Erasing and closing under one lock keeps the destructor from shutting down a descriptor number
  // that has been reused.
  std::lock_guard<std::mutex> guard(mutex_);
  open_.erase(fd);
  ::close(fd);
}

}  // namespace support
