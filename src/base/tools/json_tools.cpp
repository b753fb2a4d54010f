/*
 * Trims JSON trees in place before they are written, and turns reader errors into text. Both strip
 * functions walk objects member by member and call themselves on what stays.
 */
#include "base/tools/json_tools.h"

namespace Vellgard {

void JSONTools::StripNulls(nlohmann::json& j) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end();) {
      if (it->is_null()) {
        it = j.erase(it);
      } else {
        StripNulls(*it);
        ++it;
      }
    }
  } else if (j.is_array()) {
    // Null items themselves stay, so the others keep their positions.
    for (auto& item : j) StripNulls(item);
  }
}

void JSONTools::StripDefaults(nlohmann::json& j, const nlohmann::json& defaults) {
  if (!j.is_object() || !defaults.is_object()) return;
  for (auto it = j.begin(); it != j.end();) {
    const auto d = defaults.find(it.key());
    if (d != defaults.end() && *d == *it) {
      it = j.erase(it);
      continue;
    }
    // Only differing members get here: {"b":{"c":2,"d":3}} against {"b":{"c":2,"d":0}} leaves
    // {"b":{"d":3}}. Differing arrays stay whole.
    if (d != defaults.end()) StripDefaults(*it, *d);
    ++it;
  }
}

std::string JSONTools::DescribeReadError(const std::exception& e) {
  // The parser's own message quotes the last characters it read.
  if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e)) {
    return "[json.exception.parse_error." + std::to_string(parse->id) + "] syntax error at byte " +
           std::to_string(parse->byte);
  }
  return e.what();
}

}  // namespace Vellgard
