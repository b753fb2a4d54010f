/*
 * Checks two helpers without a network: the adapter that turns a response status and reply into a
 * success flag with an error text, and the builders that turn an op code and a body into message
 * bytes. Replies are built in memory, and the byte results are compared as hex text.
 */
#include "tessel/zull/zull_create.h"

#include <gtest/gtest.h>

#include "hex.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/zull_op_codes.h"

namespace Tessel::MasterServer {
namespace {

using Networking::IIncommingMessage;
using Networking::IncommingMessage;
using Networking::ResponseStatus;

// The text goes in as bare bytes, without a length or terminator, so an empty string makes an
// empty body.
std::shared_ptr<IIncommingMessage> Reply(std::string body) {
  return std::make_shared<IncommingMessage>(-1, 0, std::vector<uint8_t>(body.begin(), body.end()),
                                            Networking::DeliveryMethod::Reliable, nullptr);
}

TEST(ZullCreate, SuccessCallbackTurnsARepliedStatusIntoSuccessOrTheServersText) {
  struct Case {
    ResponseStatus status;
    std::shared_ptr<IIncommingMessage> reply;
    bool success;
    std::optional<std::string> error;
  };
  // On success the reply is ignored, whether present or null. On failure its text becomes the
  // error, and a null or empty reply falls back to the default text.
  for (const Case& c : std::vector<Case>{{ResponseStatus::Success, Reply("ignored"), true, std::nullopt},
                                         {ResponseStatus::Success, nullptr, true, std::nullopt},
                                         {ResponseStatus::Timeout, Reply("Time out"), false, "Time out"},
                                         {ResponseStatus::NotConnected, nullptr, false, "Unknown error"},
                                         {ResponseStatus::Error, Reply(""), false, "Unknown error"},
                                         {ResponseStatus::Unauthorized, Reply("Invalid password"), false,
                                          "Invalid password"}}) {
    int calls = 0;
    // Both results start with values the case does not expect, so a callback that leaves them
    // untouched fails the checks.
    bool success = !c.success;
    std::optional<std::string> error = "unset";
    ZullCreate().SuccessCallback(
        [&](bool ok, const std::optional<std::string>& text) {
          ++calls;
          success = ok;
          error = text;
        },
        "Unknown error")(c.status, c.reply);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(success, c.success) << static_cast<int>(c.status);
    EXPECT_EQ(error, c.error) << static_cast<int>(c.status);
  }
}

TEST(ZullCreate, MessageFormsFrameTheirBodiesByTheBodyConventions) {
  using ZullTest::ToHex;
  ZullCreate create;
  int16_t op = Networking::ZullOpCodes::AesKeyRequest;
  EXPECT_EQ(ToHex(create.Message(op)->ToBytes()), "007d0100000000");
  // After the common prefix 007d01 comes the body length in four bytes, highest first, then the
  // body: "ab" gives 00000002 and 6162. A message without a body still carries a zero length.
  EXPECT_EQ(ToHex(create.Message(op, std::string_view("ab"))->ToBytes()), "007d01000000026162");
  // An integer body takes four bytes, highest first, so the value 1 gives length 00000004 and body
  // 00000001.
  EXPECT_EQ(ToHex(create.Message(op, int32_t{1})->ToBytes()), "007d010000000400000001");
  EXPECT_EQ(ToHex(create.Message(op, std::vector<uint8_t>{0xff})->ToBytes()), "007d0100000001ff");
}

}  // namespace
}  // namespace Tessel::MasterServer
