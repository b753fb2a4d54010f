/*
 * Serializes an outgoing message into one frame: flags, op code, body length, body, then the
 * optional id blocks, with integers in big-endian order.
 */
#include "tessel/networking/message.h"

#include <cstring>

#include "tessel/networking/utils/conversion/endian_bit_converter.h"

namespace Tessel::Networking {

std::vector<uint8_t> Message::ToBytes() const {
  const auto& big = EndianBitConverter::Big();
  uint8_t flags = flags_;
  // Works on a local copy, so framing leaves the message's stored flags unchanged.
  if (ackRequestId_) flags |= MessageFlag::AckRequest;
  if (ackResponseId_) flags |= MessageFlag::AckResponse;

  const std::size_t n = data_.size();
  // The header takes 1 + 2 + 4 = 7 bytes. A 3-byte body with a response id gives 7 + 3 + 5 = 15.
  std::size_t size = 7 + n;
  if (flags & MessageFlag::AckRequest) size += 4;
  if (flags & MessageFlag::AckResponse) size += 5;

  std::vector<uint8_t> frame(size);
  uint8_t* out = frame.data();
  out[0] = flags;
  big.CopyBytesImpl(opCode_, 2, out, 1);
  big.CopyBytesImpl(static_cast<int32_t>(n), 4, out, 3);
  if (n != 0) std::memcpy(out + 7, data_.data(), n);
  std::size_t at = 7 + n;
  if (flags & MessageFlag::AckRequest) {
    big.CopyBytesImpl(ackRequestId_.value_or(0), 4, out, static_cast<int>(at));
    at += 4;
  }
  // This block must follow the request id, the order in which the parser reads them.
  if (flags & MessageFlag::AckResponse) {
    big.CopyBytesImpl(ackResponseId_.value_or(0), 4, out, static_cast<int>(at));
    out[at + 4] = static_cast<uint8_t>(static_cast<int32_t>(status_) & 0xFF);
  }
  return frame;
}

}  // namespace Tessel::Networking
