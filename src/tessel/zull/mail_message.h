#pragma once

#include <string>

namespace Tessel::MasterServer {

// One mail as the mailer hands it to the SMTP client: HTML body, high priority.
struct MailMessage {
  std::string From;
  std::string FromDisplayName;
  std::string To;
  std::string Subject;
  std::string Body;

  // True when an address could break out of its header (line breaks, angle brackets,
  // no "@"); such a mail is refused before anything is sent.
  static bool IsUnsafeAddress(const std::string& address);

  // The message text (headers and base64 body, CRLF line ends) with the given Date header.
  // Display name and subject are encoded words whenever they are not plain printable ASCII.
  std::string ToMime(const std::string& date) const;
};

}  // namespace Tessel::MasterServer
