#pragma once

#include <string>

namespace platform {

// How a ping reached the host: an ICMP echo through the unprivileged datagram socket or a
// raw socket, or, where neither is permitted, a timed TCP connect to the service's port.
enum class PingMethod { IcmpDatagram, IcmpRaw, TcpConnect };

struct PingResult {
  // Whole milliseconds; negative when the host did not answer.
  int roundTripMs = -1;
  PingMethod method = PingMethod::IcmpDatagram;
  // Why there was no answer, when known.
  std::string error;

  bool Answered() const { return roundTripMs >= 0; }
};

}  // namespace platform
