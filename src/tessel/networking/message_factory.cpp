/*
 * Creates outgoing messages and parses received frames. Both FromBytes forms run ParseLayout to
 * check the frame and locate its parts, build an IncommingMessage from the result, and let Fill
 * set the ids and status. Parsing errors are thrown inside and end as a log entry and a null
 * result, so callers must check for null.
 */
#include "tessel/networking/message_factory.h"

#include "engine/exception.h"
#include "tessel/logging/logs.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/message.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"

namespace Tessel::Networking {

namespace {

// Where a frame's parts lie. The body offset counts from the start of the buffer, not of the
// frame, so it already includes the start position.
struct FrameLayout {
  int16_t opCode;
  std::size_t bodyOffset;
  std::size_t bodyLength;
  std::optional<int32_t> requestId;
  std::optional<int32_t> answeredId;
  ResponseStatus status = ResponseStatus::Default;
};

// Every read is bounds-checked by the converter, so a short frame fails at its first
// field that runs past the end.
FrameLayout ParseLayout(std::span<const uint8_t> buffer, int32_t start) {
  const auto& big = EndianBitConverter::Big();
  // Checked by hand because the flags byte is indexed directly, without the converter.
  if (start < 0 || static_cast<std::size_t>(start) >= buffer.size()) {
    throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.\nParameter name: start");
  }
  FrameLayout frame{};
  uint8_t flags = buffer[static_cast<std::size_t>(start)];
  frame.opCode = big.ToInt16(buffer, start + 1);
  int32_t length = big.ToInt32(buffer, start + 3);
  // Must come before the cast to an unsigned size, which would turn a negative length into a huge
  // one.
  if (length < 0) {
    throw engine::ArgumentOutOfRangeException("Non-negative number required.\nParameter name: length");
  }
  std::size_t bodyOffset = static_cast<std::size_t>(start) + 7;
  // The subtraction cannot wrap, because reading the length has proved that 7 header bytes are
  // present. With a 10-byte buffer and start 0, a length of 3 passes (10 - 7 = 3) and 4 throws.
  if (static_cast<std::size_t>(length) > buffer.size() - bodyOffset) {
    throw engine::ArgumentException(
        "Offset and length were out of bounds for the array or count is greater than the number of elements from "
        "index to the end of the source collection.");
  }
  frame.bodyOffset = bodyOffset;
  frame.bodyLength = static_cast<std::size_t>(length);
  // The id blocks start right after the body: at 10 for start 0 and a 3-byte body. Bytes beyond
  // the last block are ignored.
  auto position = static_cast<int32_t>(bodyOffset + frame.bodyLength);
  if (flags & MessageFlag::AckRequest) {
    frame.requestId = big.ToInt32(buffer, position);
    position += 4;
  }
  if (flags & MessageFlag::AckResponse) {
    frame.answeredId = big.ToInt32(buffer, position);
    // The status byte is also indexed directly, so it needs its own check.
    if (static_cast<std::size_t>(position) + 4 >= buffer.size()) {
      throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    }
    frame.status = static_cast<ResponseStatus>(buffer[static_cast<std::size_t>(position) + 4]);
  }
  return frame;
}

// The ids swap roles here: the sender's request id becomes the id our response must carry, and the
// id the sender answered is that of our own earlier request.
void Fill(IncommingMessage& message, const FrameLayout& frame) {
  message.SetAckResponseId(frame.requestId);
  message.SetAckRequestId(frame.answeredId);
  message.SetStatus(frame.status);
}

void LogParseFailure(const std::exception& e) {
  Tessel::Logs::Error(std::string("WS Failed parsing an incoming message ") + e.what());
}

}  // namespace

std::unique_ptr<IMessage> MessageFactory::Create(int16_t opCode) { return std::make_unique<Message>(opCode); }

std::unique_ptr<IMessage> MessageFactory::Create(int16_t opCode, std::vector<uint8_t> data) {
  return std::make_unique<Message>(opCode, std::move(data));
}

// Copies the body out, so the caller may reuse the buffer as soon as this returns.
std::shared_ptr<IncommingMessage> MessageFactory::FromBytes(std::span<const uint8_t> buffer, int32_t start,
                                                            const std::shared_ptr<IPeer>& peer) {
  try {
    FrameLayout frame = ParseLayout(buffer, start);
    auto body = buffer.subspan(frame.bodyOffset, frame.bodyLength);
    auto message = std::make_shared<IncommingMessage>(frame.opCode, uint8_t{0},
                                                      std::vector<uint8_t>(body.begin(), body.end()),
                                                      DeliveryMethod::Reliable, peer);
    Fill(*message, frame);
    return message;
  } catch (const std::exception& e) {
    LogParseFailure(e);
    return nullptr;
  }
}

std::shared_ptr<IncommingMessage> MessageFactory::FromBytes(std::vector<uint8_t>&& frameBytes,
                                                            const std::shared_ptr<IPeer>& peer) {
  try {
    // Parsing comes before the move, so a frame that fails to parse is left with the caller. The
    // offsets stay valid afterwards because moving the vector keeps its contents in place.
    FrameLayout frame = ParseLayout(frameBytes, 0);
    auto message = std::make_shared<IncommingMessage>(frame.opCode, std::move(frameBytes), frame.bodyOffset,
                                                      frame.bodyLength, peer);
    Fill(*message, frame);
    return message;
  } catch (const std::exception& e) {
    LogParseFailure(e);
    return nullptr;
  }
}

}  // namespace Tessel::Networking
