/*
 * Offers two small services: random text cut from a new GUID, and a lookup of the public address
 * over HTTP. The lookup reports through its callback in both outcomes, with an empty text on
 * failure.
 */
#include "tessel/zull/zull_helper.h"

#include "engine/exception.h"
#include "platform/config.h"
#include "platform/http.h"
#include "tessel/logging/logs.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/main_thread_http.h"
#include "tessel/utils/echo_page.h"
#include "tessel/zull/guid.h"

namespace Tessel::MasterServer {

ZullHelper::ZullHelper() : ZullHelper(platform::Config::Default().PublicAddressUrl()) {}

ZullHelper::ZullHelper(std::string publicAddressUrl) : publicAddressUrl_(std::move(publicAddressUrl)) {}

// Defined here because the unique_ptr needs the complete platform::Http type to delete it, and the
// header only declares that type.
ZullHelper::~ZullHelper() = default;

std::string ZullHelper::CreateRandomString(int32_t length) const {
  // Must come before the cast below, which would turn -1 into a huge unsigned number.
  if (length < 0)
    throw engine::ArgumentOutOfRangeException("length cannot be less than zero. (Parameter 'length')");
  std::string text = Guid::NewText();
  if (static_cast<size_t>(length) > text.size())
    throw engine::ArgumentOutOfRangeException(
        "Index and length must refer to a location within the string. (Parameter 'length')");
  return text.substr(0, static_cast<size_t>(length));
}

std::string ZullHelper::CutPublicIp(std::string_view page) { return Utils::EchoPage::CutPublicIp(page); }

void ZullHelper::GetPublicIp(std::function<void(const std::string&)> callback) {
  // Made on the first lookup and kept for later ones.
  if (!http_) http_ = Networking::MainThreadHttp::Make();
  http_->Get(publicAddressUrl_, [callback = std::move(callback)](const platform::HttpResponse& response) {
    if (!response.Succeeded()) {
      // The transport's own error text is preferred; without one the status is shown, such as
      // "HTTP 404".
      Logs::Error("Public address lookup failed: " +
                  (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
      callback("");
      return;
    }
    callback(CutPublicIp(response.body));
  });
}

}  // namespace Tessel::MasterServer
