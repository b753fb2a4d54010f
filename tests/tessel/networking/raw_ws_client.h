#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tessel/networking/plugins/ws_frame_header.h"

namespace Tessel::Networking::Testing {

// A WebSocket client written by hand on a blocking loopback socket, for peers that do what
// no library client does: frames in the handshake's own write, never reading, never
// answering a ping.
class RawWsClient {
 public:
  // A receive buffer of `receiveBytes` (0: the system's) makes a client that reads slowly.
  explicit RawWsClient(int port, int receiveBytes = 0) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    if (receiveBytes > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~RawWsClient() {
    if (fd_ >= 0) close(fd_);
  }
  RawWsClient(const RawWsClient&) = delete;
  RawWsClient& operator=(const RawWsClient&) = delete;

  bool Ok() const { return fd_ >= 0; }

  // A binary frame from a client: masked, as the protocol wants.
  static std::vector<uint8_t> Frame(const std::vector<uint8_t>& payload) {
    const Tessel::Networking::WsFrameHeader header(payload.size());
    std::vector<uint8_t> frame(header.Bytes().begin(), header.Bytes().end());
    frame[1] |= 0x80;  // masked
    const uint8_t mask[4] = {0x11, 0x22, 0x33, 0x44};
    frame.insert(frame.end(), mask, mask + 4);
    for (std::size_t i = 0; i < payload.size(); ++i) frame.push_back(payload[i] ^ mask[i % 4]);
    return frame;
  }

  // The upgrade request, with `after` in the same write.
  bool Handshake(const std::vector<uint8_t>& after = {}) {
    std::string request =
        "GET /w HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    std::vector<uint8_t> bytes(request.begin(), request.end());
    bytes.insert(bytes.end(), after.begin(), after.end());
    return Send(bytes);
  }

  bool Send(const std::vector<uint8_t>& bytes) {
    return fd_ >= 0 &&
           send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // Reads the upgrade answer; true for "101".
  bool ReadUpgrade(int timeoutMs = 2000) {
    std::string head;
    while (head.find("\r\n\r\n") == std::string::npos) {
      auto byte = ReadByte(timeoutMs);
      if (!byte) return false;
      head += static_cast<char>(*byte);
    }
    return head.rfind("HTTP/1.1 101", 0) == 0;
  }

  // The payload of the next data frame from the server (control frames are skipped).
  std::optional<std::vector<uint8_t>> ReadFrame(int timeoutMs = 2000) {
    for (;;) {
      auto first = ReadByte(timeoutMs);
      auto second = first ? ReadByte(timeoutMs) : std::nullopt;
      if (!second) return std::nullopt;
      uint64_t size = *second & 0x7f;
      int extra = size == 126 ? 2 : size == 127 ? 8 : 0;
      if (extra) size = 0;
      for (int i = 0; i < extra; ++i) {
        auto b = ReadByte(timeoutMs);
        if (!b) return std::nullopt;
        size = size << 8 | *b;
      }
      std::vector<uint8_t> payload;
      for (uint64_t i = 0; i < size; ++i) {
        auto b = ReadByte(timeoutMs);
        if (!b) return std::nullopt;
        payload.push_back(*b);
      }
      if ((*first & 0x0f) < 8) return payload;
    }
  }

  // True once the server has closed the connection (everything before the end is skipped).
  bool ClosedWithin(int timeoutMs) {
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, timeoutMs) <= 0) return false;
      uint8_t buffer[4096];
      ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
      if (got <= 0) return true;
    }
  }

  bool Readable() const {
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }

 private:
  std::optional<uint8_t> ReadByte(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return std::nullopt;
    uint8_t byte;
    if (recv(fd_, &byte, 1, 0) != 1) return std::nullopt;
    return byte;
  }

  int fd_ = -1;
};

}  // namespace Tessel::Networking::Testing
