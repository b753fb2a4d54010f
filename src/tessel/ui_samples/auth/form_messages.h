#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Tessel::MasterServer {

// Text helpers of the forms' local checks.
struct FormMessages {
  // The forms' local checks: each failing check adds its text and a line break; the result
  // drops the final line break, and is empty when every check passed.
  static std::string Collect(const std::vector<std::pair<bool, std::string>>& checks) {
    std::string collected;
    for (const auto& [failed, text] : checks)
      if (failed) collected += text + "\n";
    if (!collected.empty()) collected.pop_back();
    return collected;
  }
  // Without the blanks at both ends.
  static std::string Trim(const std::string& text) {
    const auto blank = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
  }
  // ASCII letters in lower case, whatever the locale.
  static std::string Lower(std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  }
};

}  // namespace Tessel::MasterServer
