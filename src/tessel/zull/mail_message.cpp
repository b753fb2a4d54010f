/*
 * Builds the text of a mail: header lines first, then an empty line, then the HTML body in Base64.
 * Subject and display name pass through the encoding helpers, while addresses go in as they stand,
 * so IsUnsafeAddress has to be asked before ToMime.
 */
#include "tessel/zull/mail_message.h"

#include <span>

#include "tessel/zull/base64.h"

namespace Tessel::MasterServer {
namespace {

bool IsPlainPrintable(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string EncodedWord(const std::string& text) {
  return IsPlainPrintable(text) ? text : "=?UTF-8?B?" + Base64::Encode(Bytes(text)) + "?=";
}

// Quotes and backslashes get a backslash in front, so A "B" becomes "A \"B\"". A name that needs
// an encoded word is returned without quotes, because encoded words are not recognised inside a
// quoted string.
std::string QuotedDisplayName(const std::string& name) {
  if (!IsPlainPrintable(name)) return EncodedWord(name);
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

bool MailMessage::IsUnsafeAddress(const std::string& address) {
  if (address.find('@') == std::string::npos) return true;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"') return true;
  return false;
}

std::string MailMessage::ToMime(const std::string& date) const {
  std::string from = FromDisplayName.empty() ? "<" + From + ">" : QuotedDisplayName(FromDisplayName) + " <" + From + ">";
  std::string text;
  text += "Date: " + date + "\r\n";
  text += "From: " + from + "\r\n";
  text += "To: <" + To + ">\r\n";
  text += "Subject: " + EncodedWord(Subject) + "\r\n";
  text += "X-Priority: 1\r\n";
  text += "Priority: urgent\r\n";
  text += "Importance: high\r\n";
  text += "MIME-Version: 1.0\r\n";
  text += "Content-Type: text/html; charset=utf-8\r\n";
  text += "Content-Transfer-Encoding: base64\r\n";
  text += "\r\n";
  std::string body = Base64::Encode(Bytes(Body));
  // Base64 lines in mail may hold at most 76 characters: a body of 100 bytes encodes to 136
  // characters and gives lines of 76 and 60. An empty body adds no line.
  for (size_t i = 0; i < body.size(); i += 76) text += body.substr(i, 76) + "\r\n";
  return text;
}

}  // namespace Tessel::MasterServer
