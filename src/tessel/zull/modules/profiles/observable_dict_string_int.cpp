/*
 * Converts a string-to-int dictionary to JSON text and back. Reading merges into the map and
 * queues no updates.
 */
#include "tessel/zull/modules/profiles/observable_dict_string_int.h"

#include "tessel/zull/modules/profiles/observable_json.h"

namespace Tessel::MasterServer {

std::string ObservableDictStringInt::SerializeToString() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) json[key] = value;
  return json.dump();
}

void ObservableDictStringInt::DeserializeFromString(const std::string& value) {
  auto json = ObservableJson::Object(value);
  if (!json) return;
  for (const auto& [key, field] : json->items()) {
    // When Int yields no number, a value already stored under the key stays.
    if (auto number = ObservableJson::Int(field)) _values.Set(key, *number);
  }
}

}  // namespace Tessel::MasterServer
