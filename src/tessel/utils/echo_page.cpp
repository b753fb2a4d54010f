/*
 * Both cuts search for the first colon and then the next '<', returning owned copies, so the
 * result does not depend on the page's buffer.
 */
#include "tessel/utils/echo_page.h"

#include <cctype>

namespace Tessel::Utils {

std::string EchoPage::CutPublicIp(std::string_view page) {
  const size_t colon = page.find(':');
  if (colon == std::string_view::npos) return "";
  std::string_view rest = page.substr(colon + 1);
  return std::string(rest.substr(0, rest.find('<')));
}

std::string EchoPage::CutAddress(std::string_view page) {
  const size_t colon = page.find(':');
  if (colon == std::string_view::npos) return "";
  std::string_view rest = page.substr(colon + 1);
  // The guard matters when the colon ends the page, since removing a character from an empty view
  // is undefined.
  if (!rest.empty()) rest.remove_prefix(1);
  // Without a '<' the rest of the page is kept.
  rest = rest.substr(0, rest.find('<'));
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!rest.empty() && space(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && space(rest.back())) rest.remove_suffix(1);
  return std::string(rest);
}

}  // namespace Tessel::Utils
