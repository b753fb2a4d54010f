#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tessel/zull/mail_message.h"

namespace Tessel::MasterServer {

// Sends mail over SMTP with libcurl on a thread of its own. TLS (STARTTLS) is required
// and the server's certificate is verified; credentials never travel in the clear.
class SmtpClient {
 public:
  // Called on the client's thread once per mail: no text on success, else the failure.
  using CompletionHandler = std::function<void(const std::optional<std::string>& error)>;

  SmtpClient(std::string host, int port, std::string username, std::string password);
  // Abandons a send in progress and waits for the thread.
  ~SmtpClient();
  SmtpClient(const SmtpClient&) = delete;
  SmtpClient& operator=(const SmtpClient&) = delete;

  void SetCompletionHandler(CompletionHandler handler);
  // Queues the mail; returns at once.
  void SendAsync(MailMessage message);

  const std::string& Host() const { return host_; }
  int Port() const { return port_; }

 private:
  void Run();
  std::optional<std::string> Send(const MailMessage& message);

  std::string host_;
  int port_;
  std::string username_;
  std::string password_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<MailMessage> queue_;
  CompletionHandler completion_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace Tessel::MasterServer
