#include "tessel/zull/mail_message.h"

#include <gtest/gtest.h>

namespace Tessel::MasterServer {
namespace {

constexpr const char* kDate = "Sun, 27 Dec 2026 15:00:00 +0000";

TEST(MailMessage, IsAnHtmlMailOfHighPriorityWithABase64Body) {
  MailMessage mail{"noreply@example.org", "Awesome Game", "player@example.org", "Confirm your account", "<b>Hi</b>"};
  EXPECT_EQ(mail.ToMime(kDate),
            "Date: Sun, 27 Dec 2026 15:00:00 +0000\r\n"
            "From: \"Awesome Game\" <noreply@example.org>\r\n"
            "To: <player@example.org>\r\n"
            "Subject: Confirm your account\r\n"
            "X-Priority: 1\r\n"
            "Priority: urgent\r\n"
            "Importance: high\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/html; charset=utf-8\r\n"
            "Content-Transfer-Encoding: base64\r\n"
            "\r\n"
            "PGI+SGk8L2I+\r\n");
}

TEST(MailMessage, OutsideTextNeverOpensANewHeaderLine) {
  struct Case {
    std::string displayName, subject, fromLine, subjectLine;
  };
  for (const auto& c : std::vector<Case>{
           {"\xC3\x81sgard Spiel", "Best\xC3\xA4tigung", "From: =?UTF-8?B?w4FzZ2FyZCBTcGllbA==?= <a@b.c>",
            "Subject: =?UTF-8?B?QmVzdMOkdGlndW5n?="},
           {"Game \"A\"", "Hi\r\nBcc: x@y", "From: \"Game \\\"A\\\"\" <a@b.c>", "Subject: =?UTF-8?B?SGkNCkJjYzogeEB5?="},
           {"", "", "From: <a@b.c>", "Subject: "}}) {
    std::string mime = MailMessage{"a@b.c", c.displayName, "d@e.f", c.subject, "x"}.ToMime(kDate);
    EXPECT_NE(mime.find("\r\n" + c.fromLine + "\r\n"), std::string::npos) << mime;
    EXPECT_NE(mime.find("\r\n" + c.subjectLine + "\r\n"), std::string::npos) << mime;
    EXPECT_EQ(mime.find("\r\nBcc:"), std::string::npos);
  }
}

TEST(MailMessage, LongBodiesAreFoldedAt76Characters) {
  std::string mime = MailMessage{"a@b.c", "", "d@e.f", "s", std::string(60, 'x')}.ToMime(kDate);
  std::string encoded;
  for (int i = 0; i < 20; ++i) encoded += "eHh4";
  EXPECT_EQ(mime.substr(mime.find("\r\n\r\n") + 4), encoded.substr(0, 76) + "\r\n" + encoded.substr(76) + "\r\n");
}

TEST(MailMessage, AddressesThatCouldBreakTheirHeaderAreUnsafe) {
  for (const char* address : {"player@example.org", "a.b+tag@sub.example.org"})
    EXPECT_FALSE(MailMessage::IsUnsafeAddress(address)) << address;
  for (const char* address : {"", "no-at-sign", "a@b.c\r\nBcc: x@y", "a@b.c>", "<a@b.c", "a b@c.d", "a@b.c,d@e.f"})
    EXPECT_TRUE(MailMessage::IsUnsafeAddress(address)) << address;
}

}  // namespace
}  // namespace Tessel::MasterServer
