#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Tessel::Networking {

// Frames the client's binary messages the way the library writes them: masked with a fresh
// random key a frame, and cut into frames of at most MaxFramePayload bytes (the first
// binary, the others continuations, the last final). One thread uses one framer.
class WsClientFramer {
 public:
  static constexpr std::size_t MaxFramePayload = 4096;

  // Appends the frames of one message to `out`.
  void Append(std::span<const uint8_t> payload, std::vector<uint8_t>& out);

 private:
  std::array<uint8_t, 4> NextKey();

  std::array<uint8_t, 256> keys_{};  // drawn from the system's random source in batches
  std::size_t used_ = keys_.size();
};

}  // namespace Tessel::Networking
