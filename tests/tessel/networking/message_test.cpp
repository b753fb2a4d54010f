/*
 * Pins the wire frame of a message in both directions, the readers for its body and the way a
 * received message answers. `Framed` builds a message, `ToBytes` turns it into a frame and
 * `MessageHelper::FromBytes` parses the frame into an incoming message. For the answering tests
 * the parser is also given a fake peer; `Respond` sends through that peer, which keeps the written
 * frame for comparison.
 */
#include "tessel/networking/message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exception.h"
#include "fake_transport_peer.h"
#include "support/package_log_capture.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/list_packet.h"
#include "tessel/networking/message_helper.h"
#include "tessel/networking/zull_op_codes.h"

namespace Tessel::Networking {
namespace {

using Bytes = std::vector<uint8_t>;

// The smallest useful packet: its body is one big-endian int32, so expected bytes can be written
// by hand.
struct IntPacket : SerializablePacket {
  int32_t Value = 0;
  void ToBinaryWriter(EndianBinaryWriter& w) const override { w.Write(Value); }
  void FromBinaryReader(EndianBinaryReader& r) override { Value = r.ReadInt32(); }
};

// An id left as `nullopt` is absent from the frame. The status is written only along with an
// answered id, so without one it doesn't reach the receiver.
Message Framed(int16_t op, Bytes body, std::optional<int32_t> request, std::optional<int32_t> answered,
               ResponseStatus status = ResponseStatus::Default) {
  Message m(op, std::move(body));
  m.SetAckRequestId(request);
  m.SetAckResponseId(answered);
  m.SetStatus(status);
  return m;
}

struct FrameCase {
  const char* name;
  Message message;
  Bytes frame;
};

class FrameLayout : public ::testing::TestWithParam<FrameCase> {};

// The ids change roles on the way: the sender's request id becomes the id the receiver answers
// with, and the sender's answered id tells the receiver which of its own requests this settles.
TEST_P(FrameLayout, WritesFixedBytesAndParsesBackWithIdsSwapped) {
  const auto& c = GetParam();
  ASSERT_EQ(c.message.ToBytes(), c.frame);
  auto parsed = MessageHelper::FromBytes(c.frame, 0, nullptr);
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(parsed->OpCode(), c.message.OpCode());
  EXPECT_EQ(Bytes(parsed->AsBytes().begin(), parsed->AsBytes().end()), c.message.Data());
  // What the sender holds as its request id is the id the receiver answers with.
  EXPECT_EQ(parsed->AckResponseId(), c.message.AckRequestId());
  EXPECT_EQ(parsed->IsExpectingResponse(), c.message.AckRequestId().has_value());
  EXPECT_EQ(parsed->AckRequestId(), c.message.AckResponseId());
  EXPECT_EQ(parsed->Status(), c.message.AckResponseId() ? c.message.Status() : ResponseStatus::Default);
  // `Flags()` is not the first byte of the frame: it stays 0 even for the frames here that start
  // with 1, 2 or 3.
  EXPECT_EQ(parsed->Flags(), 0);
  // The frame given over whole parses the same.
  auto owned = MessageHelper::FromBytes(Bytes(c.frame), nullptr);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->AsString(), parsed->AsString());
  EXPECT_EQ(owned->AckRequestId(), parsed->AckRequestId());
}

// A frame is a byte of bits (1: request id present, 2: answered id present), a two-byte op code, a
// four-byte body length, the body, then the ids and status that are present. In the case with both
// ids, 03 sets both bits, 00 01 is the op code and the length is 0; then come the request id
// 0A0B0C0D, the answered id -2 as FF FF FF FE and the status 12.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameLayout,
    ::testing::Values(
        FrameCase{"Request", Framed(ZullOpCodes::AesKeyRequest, {'a', 'b'}, 1, std::nullopt),
                  {0x01, 0x7D, 0x01, 0, 0, 0, 2, 'a', 'b', 0, 0, 0, 1}},
        FrameCase{"Reply", Framed(5, {}, std::nullopt, 7, ResponseStatus::Success),
                  {0x02, 0, 5, 0, 0, 0, 0, 0, 0, 0, 7, 1}},
        FrameCase{"Plain", Framed(9, {1, 2, 3}, std::nullopt, std::nullopt), {0, 0, 9, 0, 0, 0, 3, 1, 2, 3}},
        FrameCase{"BothIdsRequestIdFirst", Framed(1, {}, 0x0A0B0C0D, -2, ResponseStatus::OldVersion),
                  {0x03, 0, 1, 0, 0, 0, 0, 0x0A, 0x0B, 0x0C, 0x0D, 0xFF, 0xFF, 0xFF, 0xFE, 12}},
        FrameCase{"ErrorOpCode", Framed(ZullOpCodes::Error, {}, std::nullopt, std::nullopt),
                  {0, 0xFF, 0xFF, 0, 0, 0, 0}},
        FrameCase{"LastOpCode", Framed(ZullOpCodes::UpdateClientProfile, {}, std::nullopt, std::nullopt),
                  {0, 0x7D, 0x48, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameParser, KeepsUnknownStatusAndIgnoresTrailingBytes) {
  // The body is the single byte 'x', the answered id is 7 and the status byte is 200. The two EE
  // bytes lie past the end of the frame and are ignored.
  Bytes frame{0x02, 0, 5, 0, 0, 0, 1, 'x', 0, 0, 0, 7, 200, 0xEE, 0xEE};
  auto parsed = MessageHelper::FromBytes(frame, 0, nullptr);
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(static_cast<int>(parsed->Status()), 200);
  EXPECT_EQ(parsed->AsString(), "x");
}

TEST(FrameParser, BadFramesGiveNoMessageAndALogLine) {
  // Seven bytes are the least a frame can have: one for the bits, two for the op code and four for
  // the length. The announced length is held against the bytes present, so 7F FF FF FF with three
  // bytes behind it fails like a length of 5 with two.
  const Bytes bad[] = {
      {0, 0, 1, 0, 0, 0},                          // 6 bytes
      {0, 0, 1, 0, 0, 0, 5, 'a', 'b'},             // length past the end
      {0, 0, 1, 0x80, 0, 0, 0},                    // negative length
      {0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 1, 2, 3},  // 2 GiB announced
      {0x01, 0, 1, 0, 0, 0, 0, 0, 0},              // request id cut short
      {0x02, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7},        // status byte missing
      {},
  };
  for (const auto& frame : bad) {
    // A new capture for each frame keeps the lines apart. Both overloads parse the frame, and each
    // must log once, which makes two lines.
    support::PackageLogCapture packageLog;
    EXPECT_EQ(MessageHelper::FromBytes(frame, 0, nullptr), nullptr);
    EXPECT_EQ(MessageHelper::FromBytes(Bytes(frame), nullptr), nullptr);
    auto lines = packageLog.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // `rfind` from position 0 tests for a prefix; the rest of the line is left open.
    EXPECT_EQ(lines[0].rfind("WS Failed parsing an incoming message ", 0), 0u) << lines[0];
  }
}

TEST(IncommingMessage, BodyReaders) {
  IncommingMessage empty(3, 0, {}, DeliveryMethod::Reliable, nullptr);
  EXPECT_FALSE(empty.HasData());
  EXPECT_EQ(empty.AsString(), "");
  // The fallback stands in for an empty body only. The later text body ignores its fallback "d",
  // even though one of its bytes is invalid and gets replaced.
  EXPECT_EQ(empty.AsString("fallback"), "fallback");
  EXPECT_EQ(empty.ToString(), "IncommingMessage");
  // An int has no fallback: a body too short for it throws.
  EXPECT_THROW(empty.AsInt(), engine::ArgumentOutOfRangeException);

  IncommingMessage number(3, 0, {0xFF, 0xFF, 0xFF, 0xFE, 9}, DeliveryMethod::Reliable, nullptr);
  EXPECT_EQ(number.AsInt(), -2);  // further bytes ignored
  IncommingMessage text(3, 0, {'h', 0xC3, 0xA9, 0xFF}, DeliveryMethod::Reliable, nullptr);
  EXPECT_EQ(text.AsString("d"), "h\xC3\xA9\xEF\xBF\xBD");

  IntPacket a;
  a.Value = 41;
  // A list body starts with a four-byte count, and the function given to `DeserializeList`
  // supplies the packets to fill. The bodies further down hold just a count: -1 is refused and 0
  // gives an empty list.
  ListPacket<IntPacket> list(a);
  IncommingMessage listBody(3, 0, list.ToBytes(), DeliveryMethod::Reliable, nullptr);
  auto read = listBody.DeserializeList([] { return IntPacket(); });
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Value, 41);
  IntPacket filled;
  // Reads the first four bytes, FF FF FF FE, and leaves the trailing 9 unread, as `AsInt` does.
  EXPECT_EQ(number.Deserialize(filled).Value, -2);
  IncommingMessage negative(3, 0, {0xFF, 0xFF, 0xFF, 0xFF}, DeliveryMethod::Reliable, nullptr);
  EXPECT_THROW(negative.DeserializeList([] { return IntPacket(); }), engine::ArgumentOutOfRangeException);
  IncommingMessage zero(3, 0, {0, 0, 0, 0}, DeliveryMethod::Reliable, nullptr);
  EXPECT_TRUE(zero.DeserializeList([] { return IntPacket(); }).empty());
}

// A text body is the bare characters with no count in front, unlike a text written by
// `EndianBinaryWriter`, because the frame already carries the body length. An int body is
// big-endian: 258 is 0x0102, hence 0, 0, 1, 2.
TEST(MessageHelper, BodyConventions) {
  EXPECT_EQ(MessageHelper::Create(1)->Data(), Bytes{});
  EXPECT_FALSE(MessageHelper::Create(1)->HasData());
  EXPECT_EQ(MessageHelper::Create(1, "ab")->Data(), (Bytes{'a', 'b'}));
  EXPECT_EQ(MessageHelper::Create(1, int32_t{258})->Data(), (Bytes{0, 0, 1, 2}));
  IntPacket p;
  p.Value = 1;
  EXPECT_EQ(MessageHelper::Create(1, p)->Data(), (Bytes{0, 0, 0, 1}));
  EXPECT_THROW(MessageHelper::Create(1, static_cast<const char*>(nullptr)), engine::ArgumentNullException);
}

// `body` is what the form of `Respond` must put in the frame. Every form answers with `Success`,
// so the rest of the expected frame can be shared.
struct RespondCase {
  const char* name;
  std::function<void(IIncommingMessage&)> respond;
  Bytes body;
};

class Respond : public ::testing::TestWithParam<RespondCase> {};

TEST_P(Respond, AnswersWithTheRequestIdStatusAndBody) {
  auto peer = std::make_shared<Testing::FakeTransportPeer>();
  // The request carries id 9 and op code 40, and the answer has to repeat both.
  Bytes request = Framed(40, {}, 9, std::nullopt).ToBytes();
  auto received = MessageHelper::FromBytes(request, 0, peer);
  GetParam().respond(*received);
  ASSERT_EQ(peer->frames.size(), 1u);
  Bytes expected{0x02, 0, 40};
  // Only the lowest byte of the length is filled in, so a case's body must stay under 256 bytes.
  auto n = static_cast<uint8_t>(GetParam().body.size());
  expected.insert(expected.end(), {0, 0, 0, n});
  expected.insert(expected.end(), GetParam().body.begin(), GetParam().body.end());
  // The tail of an answer: the request's id 9 in four bytes, then status 1 for `Success`.
  expected.insert(expected.end(), {0, 0, 0, 9, 1});
  EXPECT_EQ(peer->frames[0], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Respond,
    ::testing::Values(RespondCase{"Status", [](auto& m) { m.Respond(ResponseStatus::Success); }, {}},
                      RespondCase{"Text", [](auto& m) { m.Respond("ok", ResponseStatus::Success); }, {'o', 'k'}},
                      RespondCase{"Int", [](auto& m) { m.Respond(int32_t{-1}, ResponseStatus::Success); },
                                  {0xFF, 0xFF, 0xFF, 0xFF}},
                      RespondCase{"Bytes", [](auto& m) { m.Respond(Bytes{7}, ResponseStatus::Success); }, {7}},
                      RespondCase{"Packet",
                                  [](auto& m) {
                                    IntPacket p;
                                    p.Value = 3;
                                    m.Respond(p, ResponseStatus::Success);
                                  },
                                  {0, 0, 0, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a request id there is nothing to refer back to, so the answer has no answered id and its
// first byte is 0. The `Error` status is lost with it: the frame ends after the zero body length,
// and the receiver can't tell that it reports a failure.
TEST(IncommingMessage, RespondWithoutExpectedResponseSendsAPlainFrame) {
  auto peer = std::make_shared<Testing::FakeTransportPeer>();
  Bytes plain = Framed(40, {}, std::nullopt, std::nullopt).ToBytes();
  MessageHelper::FromBytes(plain, 0, peer)->Respond(ResponseStatus::Error);
  ASSERT_EQ(peer->frames.size(), 1u);
  EXPECT_EQ(peer->frames[0], (Bytes{0, 0, 40, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace Tessel::Networking
