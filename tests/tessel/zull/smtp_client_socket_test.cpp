/*
 * Runs SmtpClient against a local fake server that counts connections and keeps the lines it was
 * sent. SendAsync reports through the completion handler, with an empty optional for success and a
 * text for failure. The failures covered are a server without TLS, unusable addresses and a closed
 * port; the last test destroys a client with mail still queued.
 */
#include "tessel/zull/smtp_client.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>

#include "fake_smtp_server.h"

namespace Tessel::MasterServer {
namespace {

using ZullTest::FakeSmtpServer;

// Sends one mail and waits for its completion on the client's thread.
std::optional<std::string> SendAndWait(SmtpClient& client, MailMessage mail) {
  std::promise<std::optional<std::string>> done;
  // The handler is set anew for each mail, since a std::promise accepts one value.
  client.SetCompletionHandler([&](const std::optional<std::string>& error) { done.set_value(error); });
  client.SendAsync(std::move(mail));
  auto future = done.get_future();
  EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  return future.get();
}

TEST(SmtpClient, NeverSendsCredentialsOrMailToAServerWithoutTls) {
  FakeSmtpServer server;
  SmtpClient client("127.0.0.1", server.Port(), "mailer", "s3cret-pass");
  std::optional<std::string> error =
      SendAndWait(client, MailMessage{"noreply@example.org", "Game", "player@example.org", "Hi", "<p>x</p>"});
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("STARTTLS"), std::string::npos) << *error;
  EXPECT_EQ(error->find("s3cret-pass"), std::string::npos);
  EXPECT_EQ(server.Connections(), 1);
  for (const std::string& line : server.Lines()) {
    // rfind with position 0 is a prefix test: 0 means that the line starts with the command.
    EXPECT_NE(line.rfind("AUTH", 0), 0u) << line;
    EXPECT_NE(line.rfind("MAIL", 0), 0u) << line;
    EXPECT_EQ(line.find("s3cret-pass"), std::string::npos);
  }
}

TEST(SmtpClient, RefusesUnsafeAddressesWithoutConnecting) {
  FakeSmtpServer server;
  SmtpClient client("127.0.0.1", server.Port(), "", "");
  // The first recipient contains a line break that would begin a second SMTP command; the second
  // pair has a sender without an at sign.
  for (auto [from, to] : {std::pair{"noreply@example.org", "a@b.c\r\nRCPT TO:<x@y>"}, std::pair{"bad", "a@b.c"}}) {
    std::optional<std::string> error = SendAndWait(client, MailMessage{from, "", to, "s", "b"});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("not valid"), std::string::npos) << *error;
  }
  EXPECT_EQ(server.Connections(), 0);
}

TEST(SmtpClient, AnUnreachableServerIsAFailureNotAHang) {
  int port;
  {
    // The server lives just long enough to be given a port. Leaving the scope frees it, so the
    // client then tries a port with no listener.
    FakeSmtpServer closed;
    port = closed.Port();
  }
  SmtpClient client("127.0.0.1", port, "", "");
  std::optional<std::string> error = SendAndWait(client, MailMessage{"a@b.c", "", "d@e.f", "s", "b"});
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("d@e.f"), std::string::npos);
}

TEST(SmtpClient, DestroyingItWithMailQueuedReturnsPromptly) {
  FakeSmtpServer server;
  auto start = std::chrono::steady_clock::now();
  {
    SmtpClient client("127.0.0.1", server.Port(), "", "");
    // No completion handler is set. The client's destructor runs at the closing brace, inside the
    // measured time, and must not wait for five full deliveries.
    for (int i = 0; i < 5; ++i) client.SendAsync(MailMessage{"a@b.c", "", "d@e.f", "s", "b"});
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace Tessel::MasterServer
