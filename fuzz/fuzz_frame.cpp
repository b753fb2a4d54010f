// Frames as they come off the wire: the parser must give a message or nothing, never crash,
// and whatever it gives must read back within its own bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/exception.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/message.h"
#include "tessel/networking/message_helper.h"

using namespace Tessel::Networking;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  auto viewed = MessageHelper::FromBytes(bytes, 0, nullptr);
  auto owned = MessageHelper::FromBytes(std::vector<uint8_t>(data, data + size), nullptr);
  if ((viewed == nullptr) != (owned == nullptr)) __builtin_trap();
  if (!viewed) return 0;
  auto body = viewed->AsBytes();
  if (body.size() > size) __builtin_trap();
  (void)viewed->AsString("none");
  try {
    (void)viewed->AsInt();
  } catch (const engine::Exception&) {
  }
  // A parsed frame framed again parses to the same message.
  Message again(viewed->OpCode(), std::vector<uint8_t>(body.begin(), body.end()));
  again.SetAckRequestId(viewed->AckResponseId());
  again.SetAckResponseId(viewed->AckRequestId());
  again.SetStatus(viewed->Status());
  auto back = MessageHelper::FromBytes(again.ToBytes(), nullptr);
  if (!back || back->OpCode() != viewed->OpCode() || back->AckRequestId() != viewed->AckRequestId() ||
      back->AckResponseId() != viewed->AckResponseId() || back->AsString() != viewed->AsString()) {
    __builtin_trap();
  }
  return 0;
}
