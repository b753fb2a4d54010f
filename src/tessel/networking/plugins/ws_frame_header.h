#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Tessel::Networking {

// The header of one whole, unmasked binary WebSocket message (the server's side), so that
// a batch of replies can be gathered into one write without a round through the library
// for each.
class WsFrameHeader {
 public:
  explicit WsFrameHeader(std::size_t payloadSize) {
    bytes_[0] = 0x82;  // the final frame, binary
    if (payloadSize < 126) {
      bytes_[1] = static_cast<uint8_t>(payloadSize);
      size_ = 2;
    } else if (payloadSize <= 0xFFFF) {
      bytes_[1] = 126;
      bytes_[2] = static_cast<uint8_t>(payloadSize >> 8);
      bytes_[3] = static_cast<uint8_t>(payloadSize);
      size_ = 4;
    } else {
      bytes_[1] = 127;
      for (int i = 0; i < 8; ++i)
        bytes_[2 + i] = static_cast<uint8_t>(static_cast<uint64_t>(payloadSize) >> (56 - 8 * i));
      size_ = 10;
    }
  }

  std::span<const uint8_t> Bytes() const { return {bytes_.data(), size_}; }

 private:
  std::array<uint8_t, 10> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace Tessel::Networking
