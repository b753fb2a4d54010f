/*
 * Sends queued mails one at a time from a worker thread that lives as long as the client.
 * SendAsync puts a mail in the queue and wakes Run, which takes it out, passes it to Send and
 * hands the outcome to the completion handler. The queue, the handler and the stop flag are shared
 * between threads under mutex_, which is not held while a mail is sent or the handler runs.
 * Destruction sets the flag, which ends both the wait for mail and a running transfer.
 */
#include "tessel/zull/smtp_client.h"

#include <curl/curl.h>

#include <chrono>
#include <ctime>
#include <mutex>

namespace Tessel::MasterServer {
namespace {

// libcurl's global setup must come before its other calls, so the constructor runs this before
// starting the worker; further clients skip it.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string RfcDate() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text;
}

struct Upload {
  std::string text;
  size_t offset = 0;
};

// Curl calls this repeatedly until it returns 0, which marks the end of the mail. A 100-byte text
// read through a 64-byte buffer gives 64, 36 and then 0.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  size_t n = std::min(size * count, upload->text.size() - upload->offset);
  upload->text.copy(buffer, n, upload->offset);
  upload->offset += n;
  return n;
}

}  // namespace

SmtpClient::SmtpClient(std::string host, int port, std::string username, std::string password)
    : host_(std::move(host)), port_(port), username_(std::move(username)), password_(std::move(password)) {
  GlobalInit();
  worker_ = std::thread([this] { Run(); });
}

SmtpClient::~SmtpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SmtpClient::SetCompletionHandler(CompletionHandler handler) {
  std::lock_guard lock(mutex_);
  completion_ = std::move(handler);
}

void SmtpClient::SendAsync(MailMessage message) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
  }
  wake_.notify_all();
}

void SmtpClient::Run() {
  while (true) {
    MailMessage message;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Tested before the queue, so mails still waiting at destruction are dropped without a
      // completion call.
      if (stopping_) return;
      message = std::move(queue_.front());
      queue_.pop_front();
    }
    std::optional<std::string> error = Send(message);
    CompletionHandler completion;
    {
      std::lock_guard lock(mutex_);
      // Copied under the lock and called outside it, so a handler may call SendAsync or
      // SetCompletionHandler without locking mutex_ twice.
      completion = completion_;
    }
    if (completion) completion(error);
  }
}

std::optional<std::string> SmtpClient::Send(const MailMessage& message) {
  if (host_.empty()) return "No SMTP host is set.";
  if (MailMessage::IsUnsafeAddress(message.From)) return "The sender address is not valid.";
  if (MailMessage::IsUnsafeAddress(message.To)) return "The recipient address is not valid: " + message.To;

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return "The mail client could not be set up.";
  Upload upload{message.ToMime(RfcDate())};
  std::string url = "smtp://" + host_ + ":" + std::to_string(port_);
  std::string from = "<" + message.From + ">";
  std::string to = "<" + message.To + ">";
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(curl_slist_append(nullptr, to.c_str()),
                                                                        curl_slist_free_all);
  char errorText[CURL_ERROR_SIZE] = {0};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
  // An smtp URL starts unencrypted and is then upgraded; this value makes the transfer fail when
  // TLS cannot be had, instead of continuing without it.
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!username_.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, username_.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password_.c_str());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  // Curl copies string options but not this list, nor the upload object or the error buffer, so
  // these locals must outlive curl_easy_perform.
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
  curl_easy_setopt(c, CURLOPT_READDATA, &upload);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  // Keeps curl from using signals for timeouts, which is unsuitable on a worker thread.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 120L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  // Lets the destructor cut a slow send short.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
  // Curl calls this on the worker thread during the transfer. Run has released mutex_ by then, so
  // taking it here cannot deadlock. A nonzero result aborts the transfer, and Send then returns an
  // error that still reaches the handler before the destructor finishes.
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION,
                   +[](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
                     auto* client = static_cast<SmtpClient*>(self);
                     std::lock_guard lock(client->mutex_);
                     return client->stopping_ ? 1 : 0;
                   });

  CURLcode result = curl_easy_perform(c);
  if (result == CURLE_OK) return std::nullopt;
  // The buffer stays empty when curl has no details to add, so the general text for the code is
  // used.
  std::string text = errorText[0] ? errorText : curl_easy_strerror(result);
  return "Sending the mail to " + message.To + " failed: " + text;
}

}  // namespace Tessel::MasterServer
