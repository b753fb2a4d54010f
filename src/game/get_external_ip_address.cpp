#include "game/get_external_ip_address.h"

#include <cctype>

#include "engine/console.h"
#include "platform/config.h"
#include "platform/http.h"
#include "tessel/networking/b_timer.h"

namespace Vellgard {

GetExternalIPAddress::GetExternalIPAddress() : pageUrl(platform::Config::Default().PublicAddressUrl()) {}
GetExternalIPAddress::~GetExternalIPAddress() = default;

std::string GetExternalIPAddress::CutAddress(std::string_view page) {
  const size_t colon = page.find(':');
  if (colon == std::string_view::npos) return "";
  std::string_view rest = page.substr(colon + 1);
  if (!rest.empty()) rest.remove_prefix(1);
  rest = rest.substr(0, rest.find('<'));
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!rest.empty() && space(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && space(rest.back())) rest.remove_suffix(1);
  return std::string(rest);
}

void GetExternalIPAddress::Start() {
  platform::HttpOptions options;
  options.caFile = platform::Config::Default().CaFile();
  Tessel::Networking::BTimer::Instance();  // runs the replies on the main thread
  http_ = std::make_unique<platform::Http>(
      [](std::function<void()> action) { Tessel::Networking::BTimer::ExecuteOnMainThread(std::move(action)); },
      options);
  http_->Get(pageUrl, [](const platform::HttpResponse& response) {
    if (!response.Succeeded()) {
      engine::Console::Error(response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
      return;
    }
    IP = CutAddress(response.body);
  });
}

}  // namespace Vellgard
