/*
 * Gives a string dictionary removal through an empty optional, and a JSON text form.
 */
#include "tessel/zull/modules/profiles/observable_dictionary.h"

#include "tessel/zull/modules/profiles/observable_json.h"

namespace Tessel::MasterServer {

void ObservableDictionary::SetValue(const std::string& key, const std::optional<std::string>& value) {
  if (!value) {
    Remove(key);
    return;
  }
  ObservableBaseDictionary::SetValue(key, *value);
}

std::string ObservableDictionary::SerializeToString() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) json[key] = value;
  return json.dump();
}

void ObservableDictionary::DeserializeFromString(const std::string& value) {
  auto json = ObservableJson::Object(value);
  if (!json) return;
  for (const auto& [key, field] : json->items()) {
    // Loading merges: from {"a":"x","b":1} only a is set, b is skipped as not a string, and keys
    // missing from the text keep their values.
    if (field.is_string()) _values.Set(key, field.get<std::string>());
  }
}

}  // namespace Tessel::MasterServer
