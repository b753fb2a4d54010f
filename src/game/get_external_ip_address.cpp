/*
 * Requests the address page when the behaviour starts and stores the text cut from the reply in
 * the static IP.
 */
#include "game/get_external_ip_address.h"

#include "engine/console.h"
#include "platform/config.h"
#include "platform/http.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/main_thread_http.h"
#include "tessel/utils/echo_page.h"

namespace Vellgard {

GetExternalIPAddress::GetExternalIPAddress() : pageUrl(platform::Config::Default().PublicAddressUrl()) {}
GetExternalIPAddress::~GetExternalIPAddress() = default;

std::string GetExternalIPAddress::CutAddress(std::string_view page) {
  return Tessel::Utils::EchoPage::CutAddress(page);
}

void GetExternalIPAddress::Start() {
  Tessel::Networking::BTimer::Instance();  // runs the replies on the main thread
  // Held as a member so that the client outlives this function while the request runs.
  http_ = Tessel::Networking::MainThreadHttp::Make();
  http_->Get(pageUrl, [](const platform::HttpResponse& response) {
    if (!response.Succeeded()) {
      // Without an error text the status stands in, for example "HTTP 404"; IP keeps its value.
      engine::Console::Error(response.error.empty() ? "HTTP " + std::to_string(response.status)
                                                    : response.error);
      return;
    }
    IP = CutAddress(response.body);
  });
}

}  // namespace Vellgard
