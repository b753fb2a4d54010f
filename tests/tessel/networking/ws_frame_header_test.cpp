#include "tessel/networking/plugins/ws_frame_header.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tessel::Networking {
namespace {

// Each length form at its edges: one byte up to 125, two after 126 up to 65535, eight after
// 127 beyond that, most significant byte first.
TEST(WsFrameHeader, WritesTheShortestLengthFormOfAFinalBinaryFrame) {
  struct Case {
    std::size_t size;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases{
      {0, {0x82, 0x00}},
      {125, {0x82, 0x7D}},
      {126, {0x82, 0x7E, 0x00, 0x7E}},
      {65535, {0x82, 0x7E, 0xFF, 0xFF}},
      {65536, {0x82, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}},
      {0x0102030405, {0x82, 0x7F, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("payload of " + std::to_string(c.size) + " bytes");
    const WsFrameHeader header(c.size);
    EXPECT_EQ(std::vector<uint8_t>(header.Bytes().begin(), header.Bytes().end()), c.bytes);
  }
}

}  // namespace
}  // namespace Tessel::Networking
