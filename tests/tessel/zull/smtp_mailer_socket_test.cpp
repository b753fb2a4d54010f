/*
 * Drives a mail component against a fake SMTP server in the same process and expects the failed
 * send to surface as one error entry. A spy hooked into the logger gathers text entries with their
 * thread, while the test steps the engine until an entry arrives or twenty seconds pass. The entry
 * must name the recipient and must not contain the password. A second test checks that the base
 * mailer throws instead of sending.
 */
#include "tessel/zull/smtp_mailer.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.h"
#include "engine/exception.h"
#include "fake_smtp_server.h"
#include "tessel/logging/log_manager.h"

namespace Tessel::MasterServer {
namespace {

// Collects what the "SmtpMailer" logger writes, with the thread it was written on.
struct LoggerSpy {
  LoggerSpy() {
    auto& logger = Logging::LogManager::GetLogger("SmtpMailer");
    logger.SetLogLevel(Logging::LogLevel::All);
    logger.AddOnLog([this](Logging::VxLogger&, Logging::LogLevel level, const Logging::LogMessage& message) {
      if (!active) return;
      if (const auto* text = std::get_if<std::string>(&message)) lines.push_back({level, *text, std::this_thread::get_id()});
    });
  }
  ~LoggerSpy() { active = false; }
  struct Line {
    Logging::LogLevel level;
    std::string text;
    std::thread::id thread;
  };
  bool active = true;
  std::vector<Line> lines;
};

TEST(SmtpMailer, AFailedSendIsLoggedOnTheMainThreadAFrameLaterWithoutThePassword) {
  ZullTest::FakeSmtpServer server;
  engine::Engine engine;
  auto& object = engine::GameObject::Create("Mailer");
  // Kept inactive while the fields are filled, so the component first becomes active with the
  // test's host, port and credentials in place.
  object.SetActive(false);
  auto& mailer = object.AddComponent<SmtpMailer>();
  EXPECT_EQ(mailer.SmtpPort, 587);
  EXPECT_EQ(mailer.SenderDisplayName, "Awesome Game");
  mailer.SmtpHost = "127.0.0.1";
  mailer.SmtpPort = server.Port();
  mailer.SmtpUsername = "mailer";
  mailer.SmtpPassword = "s3cret-pass";
  mailer.EmailFrom = "noreply@example.org";
  object.SetActive(true);

  static LoggerSpy spy;  // the logger keeps its handlers for the process
  // The spy is static, so a repeated run of this test in one process would otherwise start with
  // the earlier entry.
  spy.lines.clear();
  // True here only means the send was accepted; its failure arrives later, through the log.
  EXPECT_TRUE(mailer.SendMail("player@example.org", "Confirm", "<p>code</p>"));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (spy.lines.empty() && std::chrono::steady_clock::now() < deadline) {
    // The entry is expected on this thread, so the loop keeps giving the engine frames, and the
    // sleep leaves time for work elsewhere.
    engine.Step(1.0 / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(spy.lines.size(), 1u);
  EXPECT_EQ(spy.lines[0].level, Logging::LogLevel::Error);
  EXPECT_EQ(spy.lines[0].thread, std::this_thread::get_id());
  EXPECT_NE(spy.lines[0].text.find("player@example.org"), std::string::npos) << spy.lines[0].text;
  EXPECT_EQ(spy.lines[0].text.find("s3cret-pass"), std::string::npos);
  engine.Step(1.0 / 30);
  EXPECT_EQ(spy.lines.size(), 1u);  // each failure once
}

TEST(Mailer, TheBaseClassCannotSend) {
  engine::Engine engine;
  auto& mailer = engine::GameObject::Create("Mailer").AddComponent<Mailer>();
  try {
    mailer.SendMail("a@b.c", "s", "b");
    FAIL();
  } catch (const engine::NotImplementedException& e) {
    EXPECT_EQ(e.Message(), "SendMail method needs to be overriden");
  }
}

}  // namespace
}  // namespace Tessel::MasterServer
