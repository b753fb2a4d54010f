#include "tessel/zull/zull_helper.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "tessel/networking/b_timer.h"

namespace Tessel::MasterServer {
namespace {

// Answers one HTTP request on loopback with the given status line and body.
class OneShotHttpServer {
 public:
  OneShotHttpServer(std::string status, std::string body) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, status, body] {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      char request[2048];
      recv(client, request, sizeof request, 0);
      std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\nConnection: close\r\n\r\n" + body;
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    });
  }
  ~OneShotHttpServer() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ip"; }

 private:
  int listener_;
  int port_ = 0;
  std::thread thread_;
};

std::optional<std::string> LookUp(const std::string& url, std::thread::id& calledOn) {
  ZullHelper helper(url);
  std::optional<std::string> result;
  helper.GetPublicIp([&](const std::string& ip) {
    result = ip;
    calledOn = std::this_thread::get_id();
  });
  for (int i = 0; i < 2000 && !result; ++i) {
    Networking::BTimer::RunMainThreadActions();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return result;
}

TEST(ZullHelper, GetPublicIpCallsBackOnTheMainThreadWithTheCutText) {
  OneShotHttpServer server("200 OK", "<html><body>Current IP Address: 203.0.113.7</body></html>");
  std::thread::id calledOn;
  EXPECT_EQ(LookUp(server.Url(), calledOn), " 203.0.113.7");
  EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST(ZullHelper, GetPublicIpGivesEmptyTextWhenThePageFails) {
  OneShotHttpServer server("500 Internal Server Error", "Error: down<br>");
  std::thread::id calledOn;
  EXPECT_EQ(LookUp(server.Url(), calledOn), "");
}

}  // namespace
}  // namespace Tessel::MasterServer
