#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tessel::MasterServer::ZullTest {

// A plain SMTP server on loopback that offers no STARTTLS and answers every command
// after the greeting with a refusal; it records what clients send.
class FakeSmtpServer {
 public:
  FakeSmtpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeSmtpServer() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }

  int Port() const { return port_; }
  int Connections() const { return connections_; }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  void Serve() {
    while (true) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      ++connections_;
      Send(client, "220 fake ESMTP\r\n");
      std::string buffer;
      char chunk[512];
      ssize_t n;
      bool open = true;
      while (open && (n = recv(client, chunk, sizeof chunk, 0)) > 0) {
        buffer.append(chunk, static_cast<size_t>(n));
        size_t end;
        while ((end = buffer.find("\r\n")) != std::string::npos) {
          std::string line = buffer.substr(0, end);
          buffer.erase(0, end + 2);
          {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
          }
          if (line.rfind("EHLO", 0) == 0) {
            Send(client, "250-fake\r\n250 AUTH PLAIN LOGIN\r\n");
          } else if (line.rfind("QUIT", 0) == 0) {
            Send(client, "221 bye\r\n");
            open = false;
            break;
          } else {
            Send(client, "502 not here\r\n");
          }
        }
      }
      close(client);
    }
  }
  static void Send(int client, const std::string& text) { ::send(client, text.data(), text.size(), MSG_NOSIGNAL); }

  int listener_;
  int port_ = 0;
  std::atomic<int> connections_{0};
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::thread thread_;
};

}  // namespace Tessel::MasterServer::ZullTest
