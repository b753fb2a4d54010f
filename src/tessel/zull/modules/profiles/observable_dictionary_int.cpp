/*
 * Turns integer pairs into JSON text and back, with the keys written as decimal strings because
 * JSON field names are strings.
 */
#include "tessel/zull/modules/profiles/observable_dictionary_int.h"

#include <charconv>

#include "tessel/zull/modules/profiles/observable_json.h"

namespace Tessel::MasterServer {

std::string ObservableDictionaryInt::SerializeToString() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) json[std::to_string(key)] = value;
  return json.dump();
}

void ObservableDictionaryInt::DeserializeFromString(const std::string& value) {
  auto json = ObservableJson::Object(value);
  if (!json) return;
  for (const auto& [name, field] : json->items()) {
    int32_t key = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
    auto number = ObservableJson::Int(field);
    // from_chars stops at the first character it cannot use, so end must reach the end of the
    // name: "12x" parses as 12 but is skipped.
    if (error != std::errc() || end != name.data() + name.size() || !number) continue;
    _values.Set(key, *number);
  }
}

}  // namespace Tessel::MasterServer
