/*
 * Turns a payload into masked WebSocket frames, appended to the caller's buffer. Append cuts and
 * masks the payload, and NextKey supplies each frame's key from a batch of random bytes.
 */
#include "tessel/networking/plugins/ws_client_framer.h"

#include <openssl/rand.h>

#include <algorithm>

#include "engine/exception.h"
#include "tessel/networking/plugins/ws_frame_header.h"

namespace Tessel::Networking {

namespace {

constexpr uint8_t kFinal = 0x80;
constexpr uint8_t kBinary = 0x02;
constexpr uint8_t kContinuation = 0x00;
constexpr uint8_t kMasked = 0x80;

}  // namespace

void WsClientFramer::Append(std::span<const uint8_t> payload, std::vector<uint8_t>& out) {
  std::size_t done = 0;
  // Runs at least once, so an empty payload still yields one final frame. 10000 bytes give frames
  // of 4096, 4096 and 1808, whose first bytes are 0x02, 0x00 and 0x80.
  do {
    const std::size_t size = std::min(payload.size() - done, MaxFramePayload);
    const bool last = done + size == payload.size();
    const WsFrameHeader header(size);
    const auto head = header.Bytes();
    const std::size_t at = out.size();
    out.resize(at + head.size() + 4 + size);
    // Taken after the resize, which may move the buffer.
    uint8_t* frame = out.data() + at;
    std::copy(head.begin(), head.end(), frame);
    frame[0] = static_cast<uint8_t>((last ? kFinal : 0) | (done == 0 ? kBinary : kContinuation));
    frame[1] |= kMasked;
    const auto key = NextKey();
    std::copy(key.begin(), key.end(), frame + head.size());
    uint8_t* body = frame + head.size() + 4;
    const uint8_t* from = payload.data() + done;
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<uint8_t>(from[i] ^ key[i & 3]);
    done += size;
  } while (done < payload.size());
}

std::array<uint8_t, 4> WsClientFramer::NextKey() {
  // used_ starts at the end, so the first call fills the batch; 256 bytes last for 64 keys.
  if (used_ == keys_.size()) {
    if (RAND_bytes(keys_.data(), static_cast<int>(keys_.size())) != 1) {
      throw engine::InvalidOperationException("No random bytes for the WebSocket masks");
    }
    used_ = 0;
  }
  std::array<uint8_t, 4> key{};
  std::copy_n(keys_.begin() + static_cast<std::ptrdiff_t>(used_), 4, key.begin());
  used_ += 4;
  return key;
}

}  // namespace Tessel::Networking
