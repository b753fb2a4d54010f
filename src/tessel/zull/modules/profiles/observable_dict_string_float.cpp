/*
 * Converts a string-to-float dictionary to JSON text and back. Reading merges into the map, keeps
 * keys the text lacks, and neither queues updates nor raises the dirty event.
 */
#include "tessel/zull/modules/profiles/observable_dict_string_float.h"

#include <charconv>

#include "tessel/zull/modules/profiles/observable_json.h"

namespace Tessel::MasterServer {

std::string ObservableDictStringFloat::SerializeToString() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _values) {
    // Through the float's shortest text, so 0.1f is written 0.1 rather than its double digits.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    // A NaN or infinity is dumped as null, which reading then skips because it is not a number.
    json[key] = shortest;
  }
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
