/*
 * Measures one round trip to a host. Measure resolves the name once, then tries the methods in
 * order, moving on only when the system does not permit one. Icmp sends an echo request and waits
 * for the matching reply; TcpConnect times a non-blocking connect. Both wait in WaitFor against a
 * deadline. An empty optional means the probe was stopped, while failures come back as a result
 * with an error text.
 */
#include "platform/ping_probe.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct Target {
  sockaddr_storage address{};
  socklen_t length = 0;
  int family = AF_INET;
};

// Owns a descriptor and closes it on every return path. A negative value from a failed open may be
// held and is not closed; copying is disabled so that no descriptor is closed twice.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

std::optional<Target> Resolve(const std::string& host, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Restricts the list to one entry per address instead of one per socket type. Only the address
  // is used, for ICMP as well.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); rc != 0) {
    error = "cannot resolve \"" + host + "\": " + gai_strerror(rc);
    return std::nullopt;
  }
  Target target;
  // Takes the first address found; the others are not tried if it does not answer.
  std::memcpy(&target.address, found->ai_addr, found->ai_addrlen);
  target.length = found->ai_addrlen;
  target.family = found->ai_family;
  ::freeaddrinfo(found);
  return target;
}

enum class Wait { Ready, TimedOut, Stopped };

// Polls in short slices so that a stop request is seen promptly.
Wait WaitFor(int fd, short events, Clock::time_point deadline, const std::stop_token& stop) {
  for (;;) {
    if (stop.stop_requested()) return Wait::Stopped;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // The cast drops fractions, so less than one whole millisecond left counts as timed out.
    if (left.count() <= 0) return Wait::TimedOut;
    pollfd entry{fd, events, 0};
    // With 2000 ms left this polls for 50 ms, with 30 ms left for 30.
    int rc = ::poll(&entry, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 50)));
    // Ready also covers an error or hang-up on the socket; the caller learns which from recv or
    // SO_ERROR.
    if (rc > 0) return Wait::Ready;
    if (rc < 0 && errno != EINTR) return Wait::TimedOut;
  }
}

int ElapsedMs(Clock::time_point start) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The Internet checksum: adds big-endian 16-bit words, folds the carries back in and inverts the
// sum. The packet's checksum field must be zero beforehand. The bytes 08 00 00 00 00 01 00 02 sum
// to 0x0803 and give 0xf7fc. Folding loops because one pass can carry again: 0x1ffff becomes
// 0x10000, then 1.
std::uint16_t Checksum(const std::uint8_t* data, size_t size) {
  std::uint32_t sum = 0;
  for (size_t i = 0; i + 1 < size; i += 2) sum += (data[i] << 8) | data[i + 1];
  if (size % 2) sum += data[size - 1] << 8;
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum);
}

std::string NoAnswer(std::chrono::milliseconds timeout) {
  return "no answer within " + std::to_string(timeout.count()) + " ms";
}

// These errors mean that this kind of socket is unavailable here, so the next method is worth
// trying.
bool NotPermitted(int error) {
  return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == EAFNOSUPPORT ||
         error == ESOCKTNOSUPPORT;
}

// One echo request and its reply; `permitted` is false when the socket kind is not allowed.
std::optional<PingResult> Icmp(const Target& target, bool raw, std::chrono::milliseconds timeout,
                               const std::stop_token& stop, bool& permitted) {
  const bool v4 = target.family == AF_INET;
  PingResult result;
  result.method = raw ? PingMethod::IcmpRaw : PingMethod::IcmpDatagram;
  Socket socket(::socket(target.family, (raw ? SOCK_RAW : SOCK_DGRAM) | SOCK_CLOEXEC | SOCK_NONBLOCK,
                         v4 ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6)));
  // Other failures, such as running out of descriptors, count as permitted and are reported
  // instead of moving on to the next method. errno has to be read before another call changes it.
  permitted = socket.Get() >= 0 || !NotPermitted(errno);
  if (!permitted) return std::nullopt;
  if (socket.Get() < 0) {
    result.error = std::string("cannot open an ICMP socket: ") + std::strerror(errno);
    return result;
  }

  // Shared by all threads so that simultaneous pings carry different numbers; it wraps to 0 after
  // 65535.
  static std::atomic<std::uint16_t> sequence{static_cast<std::uint16_t>(std::random_device()())};
  // Keeps the low 16 bits of the process id: 70000 becomes 4464.
  const std::uint16_t id = static_cast<std::uint16_t>(::getpid());
  const std::uint16_t seq = sequence.fetch_add(1);
  const std::uint8_t echoType = v4 ? 8 : 128, replyType = v4 ? 0 : 129;
  // An 8-byte header of type, code, zeroed checksum, identifier and sequence, the last two in
  // big-endian order, followed by 16 bytes of payload.
  std::array<std::uint8_t, 24> packet{
      echoType, 0, 0, 0, std::uint8_t(id >> 8), std::uint8_t(id), std::uint8_t(seq >> 8), std::uint8_t(seq)};
  std::memcpy(packet.data() + 8, "vellgard ping...", 16);
  if (v4) {  // the kernel fills in the ICMPv6 checksum itself
    std::uint16_t sum = Checksum(packet.data(), packet.size());
    packet[2] = std::uint8_t(sum >> 8);
    packet[3] = std::uint8_t(sum);
  }

  const Clock::time_point start = Clock::now();
  // One deadline covers the whole wait, so unrelated messages cannot extend it.
  const Clock::time_point deadline = start + timeout;
  if (::sendto(socket.Get(), packet.data(), packet.size(), 0,
               reinterpret_cast<const sockaddr*>(&target.address), target.length) < 0) {
    result.error = std::string("cannot send the echo request: ") + std::strerror(errno);
    return result;
  }
  std::array<std::uint8_t, 1500> reply{};
  for (;;) {
    Wait wait = WaitFor(socket.Get(), POLLIN, deadline, stop);
    if (wait == Wait::Stopped) return std::nullopt;
    if (wait == Wait::TimedOut) {
      result.error = NoAnswer(timeout);
      return result;
    }
    ssize_t n = ::recv(socket.Get(), reply.data(), reply.size(), 0);
    if (n <= 0) continue;
    // A raw IPv4 socket hands over the IP header too; it also sees every other ICMP message.
    size_t offset = raw && v4 ? size_t(reply[0] & 0x0f) * 4 : 0;
    // The 8 header bytes must have arrived before they are read. A raw IPv4 packet starting with
    // 0x45 has a header of 5 * 4 = 20 bytes, so it needs at least 28.
    if (size_t(n) < offset + 8) continue;
    const std::uint8_t* icmp = reply.data() + offset;
    bool ours = icmp[0] == replyType && ((icmp[6] << 8) | icmp[7]) == seq;
    // The datagram socket's kernel sets and checks the identifier itself.
    if (raw) ours = ours && ((icmp[4] << 8) | icmp[5]) == id;
    if (!ours) continue;
    result.roundTripMs = ElapsedMs(start);
    return result;
  }
}

// Takes the target by value because the port is written into it.
std::optional<PingResult> TcpConnect(Target target, std::uint16_t port, std::chrono::milliseconds timeout,
                                     const std::stop_token& stop) {
  PingResult result;
  result.method = PingMethod::TcpConnect;
  if (port == 0) {
    result.error = "no port to connect to";
    return result;
  }
  if (target.family == AF_INET)
    reinterpret_cast<sockaddr_in*>(&target.address)->sin_port = htons(port);
  else
    reinterpret_cast<sockaddr_in6*>(&target.address)->sin6_port = htons(port);
  Socket socket(::socket(target.family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket.Get() < 0) {
    result.error = std::string("cannot open a TCP socket: ") + std::strerror(errno);
    return result;
  }
  const Clock::time_point start = Clock::now();
  if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0) {
    // A non-blocking connect normally reports that it is in progress; one that succeeds at once
    // skips the wait.
    if (errno != EINPROGRESS) {
      result.error = std::string("cannot connect: ") + std::strerror(errno);
      return result;
    }
    Wait wait = WaitFor(socket.Get(), POLLOUT, start + timeout, stop);
    if (wait == Wait::Stopped) return std::nullopt;
    if (wait == Wait::TimedOut) {
      result.error = NoAnswer(timeout);
      return result;
    }
    // Becoming writable only means that the attempt has ended; SO_ERROR tells whether it
    // succeeded.
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0) {
      result.error = std::string("cannot connect: ") + std::strerror(error);
      return result;
    }
  }
  result.roundTripMs = ElapsedMs(start);
  return result;
}

}  // namespace

std::optional<PingResult> PingProbe::Measure(const std::string& host, std::uint16_t port,
                                             std::chrono::milliseconds timeout,
                                             std::span<const PingMethod> methods, std::stop_token stop) {
  PingResult failed;
  std::optional<Target> target = Resolve(host, failed.error);
  if (!target) return failed;
  for (PingMethod method : methods) {
    // Ends the search whatever the outcome, so methods listed after this one are not tried.
    if (method == PingMethod::TcpConnect) return TcpConnect(*target, port, timeout, stop);
    bool permitted = true;
    std::optional<PingResult> result = Icmp(*target, method == PingMethod::IcmpRaw, timeout, stop, permitted);
    // A permitted method is final even if it timed out or was stopped: an unanswered echo does not
    // lead to a TCP attempt.
    if (permitted) return result;
    failed.method = method;
  }
  // Also reached when the list of methods is empty.
  failed.error = "no ping method is permitted on this machine";
  return failed;
}

}  // namespace platform
