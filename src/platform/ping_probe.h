#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

#include "platform/ping_result.h"

namespace platform {

// The blocking measurements behind Ping. Each returns nullopt when `stop` is requested, and
// Icmp also when the machine does not permit that kind of socket.
class PingProbe {
 public:
  // The first method of `methods` the machine permits.
  static std::optional<PingResult> Measure(const std::string& host, std::uint16_t port,
                                           std::chrono::milliseconds timeout,
                                           std::span<const PingMethod> methods, std::stop_token stop);
};

}  // namespace platform
