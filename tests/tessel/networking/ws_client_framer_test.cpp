#include "tessel/networking/plugins/ws_client_framer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Tessel::Networking {
namespace {

struct Frame {
  uint8_t first = 0;
  std::size_t length = 0;
  std::vector<uint8_t> key;
  std::vector<uint8_t> payload;  // unmasked
};

// Reads the frames back as a server does; fails on a frame that is not masked.
std::vector<Frame> ReadFrames(const std::vector<uint8_t>& bytes) {
  std::vector<Frame> frames;
  std::size_t at = 0;
  while (at < bytes.size()) {
    Frame f;
    f.first = bytes[at];
    EXPECT_TRUE(bytes[at + 1] & 0x80) << "unmasked frame";
    std::size_t length = bytes[at + 1] & 0x7F;
    at += 2;
    const int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (extra > 0) {
      length = 0;
      for (int i = 0; i < extra; ++i) length = (length << 8) | bytes[at++];
    }
    f.length = length;
    f.key.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    at += 4;
    for (std::size_t i = 0; i < length; ++i)
      f.payload.push_back(static_cast<uint8_t>(bytes[at + i] ^ f.key[i % 4]));
    at += length;
    frames.push_back(f);
  }
  EXPECT_EQ(at, bytes.size());
  return frames;
}

std::vector<uint8_t> Payload(std::size_t size) {
  std::vector<uint8_t> p(size);
  for (std::size_t i = 0; i < size; ++i) p[i] = static_cast<uint8_t>(i * 7 + 3);
  return p;
}

// Up to 4096 bytes a message is one final binary frame; longer ones are cut into frames of
// 4096, the first binary and the rest continuations, only the last final; each frame
// has its own key and the shortest length form.
TEST(WsClientFramer, MasksAndCutsMessagesLikeTheLibrary) {
  struct Case {
    std::size_t size;
    std::vector<uint8_t> firsts;
    std::vector<std::size_t> lengths;
  };
  const std::vector<Case> cases{
      {0, {0x82}, {0}},
      {5, {0x82}, {5}},
      {126, {0x82}, {126}},
      {4096, {0x82}, {4096}},
      {4097, {0x02, 0x80}, {4096, 1}},
      {10000, {0x02, 0x00, 0x80}, {4096, 4096, 1808}},
  };
  WsClientFramer framer;
  for (const auto& c : cases) {
    SCOPED_TRACE("payload of " + std::to_string(c.size) + " bytes");
    const auto payload = Payload(c.size);
    std::vector<uint8_t> out{0xEE};  // what was there stays
    framer.Append(payload, out);
    ASSERT_EQ(out.front(), 0xEE);
    out.erase(out.begin());
    const auto frames = ReadFrames(out);
    ASSERT_EQ(frames.size(), c.firsts.size());
    std::vector<uint8_t> joined;
    std::set<std::vector<uint8_t>> keys;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(frames[i].first, c.firsts[i]);
      EXPECT_EQ(frames[i].length, c.lengths[i]);
      joined.insert(joined.end(), frames[i].payload.begin(), frames[i].payload.end());
      keys.insert(frames[i].key);
    }
    EXPECT_EQ(joined, payload);
    EXPECT_EQ(keys.size(), frames.size()) << "a key used twice";
  }
}

// The exact bytes of a short frame: header, key, then the payload under the key.
TEST(WsClientFramer, WritesHeaderKeyAndMaskedPayload) {
  WsClientFramer framer;
  std::vector<uint8_t> out;
  framer.Append(std::vector<uint8_t>{0x01, 0x02, 0x03, 0x04, 0x05}, out);
  ASSERT_EQ(out.size(), 2u + 4u + 5u);
  EXPECT_EQ(out[0], 0x82);
  EXPECT_EQ(out[1], 0x85);
  const uint8_t* key = out.data() + 2;
  const std::vector<uint8_t> expected{
      static_cast<uint8_t>(0x01 ^ key[0]), static_cast<uint8_t>(0x02 ^ key[1]),
      static_cast<uint8_t>(0x03 ^ key[2]), static_cast<uint8_t>(0x04 ^ key[3]),
      static_cast<uint8_t>(0x05 ^ key[0])};
  EXPECT_EQ(std::vector<uint8_t>(out.begin() + 6, out.end()), expected);
}

}  // namespace
}  // namespace Tessel::Networking
