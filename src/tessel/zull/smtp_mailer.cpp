/*
 * Passes mail to an SmtpClient and brings its failures back to the logger. The client's worker
 * appends error texts to a shared list, and Update takes them out and logs them, so the logger is
 * not called from the worker here.
 */
#include "tessel/zull/smtp_mailer.h"

#include "tessel/logging/log_manager.h"

namespace Tessel::MasterServer {

SmtpMailer::SmtpMailer()
    : _sendMailExceptions(std::make_shared<Failures>()), Logger(&Logging::LogManager::GetLogger("SmtpMailer")) {}

void SmtpMailer::Awake() { SetupSmtpClient(); }

void SmtpMailer::SetupSmtpClient() {
  SmtpClient = std::make_unique<MasterServer::SmtpClient>(SmtpHost, SmtpPort, SmtpUsername, SmtpPassword);
  // A weak handle lets a late completion find the list gone instead of keeping it alive.
  std::weak_ptr<Failures> failures = _sendMailExceptions;
  SmtpClient->SetCompletionHandler([failures](const std::optional<std::string>& error) {
    if (!error) return;
    if (auto list = failures.lock()) {
      std::lock_guard lock(list->lock);
      list->errors.push_back(*error);
    }
  });
}

bool SmtpMailer::SendMail(const std::string& to, const std::string& subject, const std::string& body) {
  if (!SmtpClient) SetupSmtpClient();  // on an object that was never active
  SmtpClient->SendAsync(MailMessage{EmailFrom, SenderDisplayName, to, subject, body});
  return true;
}

void SmtpMailer::Update() {
  std::vector<std::string> errors;
  {
    std::lock_guard lock(_sendMailExceptions->lock);
    // Swapping empties the shared list quickly, so the worker does not wait while errors are
    // logged.
    errors.swap(_sendMailExceptions->errors);
  }
  for (const std::string& error : errors) Logger->Error(error);
}

}  // namespace Tessel::MasterServer
