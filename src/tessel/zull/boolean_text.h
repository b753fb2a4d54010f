#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace Tessel::MasterServer {

// Boolean text as the servers write it: "True" or "False" in any letter case, blanks around
// it allowed; nothing for any other text.
inline std::optional<bool> ParseBooleanText(std::string_view text) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), blank);
  auto end = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  std::string word = begin < end ? std::string(begin, end) : std::string();
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

}  // namespace Tessel::MasterServer
