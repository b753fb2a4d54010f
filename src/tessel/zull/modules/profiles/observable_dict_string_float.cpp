#include "tessel/zull/modules/profiles/observable_dict_string_float.h"

#include "tessel/zull/modules/profiles/observable_json.h"

namespace Tessel::MasterServer {

std::string ObservableDictStringFloat::SerializeToString() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) json[key] = value;
  return json.dump();
}

void ObservableDictStringFloat::DeserializeFromString(const std::string& value) {
  auto json = ObservableJson::Object(value);
  if (!json) return;
  for (const auto& [key, field] : json->items()) {
    if (field.is_number()) _values.Set(key, field.get<float>());
  }
}

}  // namespace Tessel::MasterServer
