#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tessel/logging/vx_logger.h"
#include "tessel/zull/mailer.h"
#include "tessel/zull/smtp_client.h"

namespace Tessel::MasterServer {

// A mailer over SMTP with TLS. Mail goes out on the mail client's thread; failures are
// collected there and written to the logger on the main thread, one frame later.
class SmtpMailer : public Mailer {
 public:
  SmtpMailer();

  // Settings; none has a built-in value except the port and the display name. The
  // password is a secret: it is never logged.
  std::string SmtpHost;
  int SmtpPort = 587;
  std::string SmtpUsername;
  std::string SmtpPassword;
  std::string EmailFrom;
  std::string SenderDisplayName = "Awesome Game";

  // Hands the mail to the mail client and returns true at once.
  bool SendMail(const std::string& to, const std::string& subject, const std::string& body) override;

 protected:
  void Awake() override;
  void Update() override;
  virtual void SetupSmtpClient();

  // Failures reported by the mail client's thread, guarded by their own lock.
  struct Failures {
    std::mutex lock;
    std::vector<std::string> errors;
  };
  std::shared_ptr<Failures> _sendMailExceptions;
  std::unique_ptr<MasterServer::SmtpClient> SmtpClient;
  Logging::VxLogger* Logger;
};

}  // namespace Tessel::MasterServer
