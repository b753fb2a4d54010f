#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/console.h"

namespace Vellgard {

// How JSON is written and read. Types convert with their own to_json/from_json, which
// write enumerations as their names and read members that are missing as their defaults.
struct JsonSerializerSettings {
  bool writeNullValues = false;
  bool writeDefaultValues = false;
};

// The client's thin layer over the JSON reader and writer. Failures are console errors and
// an empty result, never exceptions. A text that cannot be read is never written to the log
// (store receipts pass through here): the error names its length only.
class JSONTools {
 public:
  static constexpr JsonSerializerSettings DefaultSerializerSettings{};

  // Empty for a missing object.
  template <class T>
  static std::string ToJson(const T* obj, const std::optional<JsonSerializerSettings>& settings = std::nullopt);

  template <class T>
  static std::optional<T> JsonToObject(std::string_view json,
                                       const std::optional<JsonSerializerSettings>& settings = std::nullopt);

  // Removes null members (and null array items' members) recursively.
  static void StripNulls(nlohmann::json& j);
  // Removes the members of `j` that equal the same member of `defaults`, recursively.
  static void StripDefaults(nlohmann::json& j, const nlohmann::json& defaults);
  // A reader's error text without any of the text it was reading.
  static std::string DescribeReadError(const std::exception& e);

 private:
  template <class T>
  static std::string TextForm(const T& obj) {
    if constexpr (requires { { obj.ToString() } -> std::convertible_to<std::string>; }) {
      return obj.ToString();
    } else {
      return typeid(T).name();
    }
  }
};

template <class T>
std::string JSONTools::ToJson(const T* obj, const std::optional<JsonSerializerSettings>& settings) {
  if (obj == nullptr) return {};
  const JsonSerializerSettings& s = settings ? *settings : DefaultSerializerSettings;
  try {
    nlohmann::json j = *obj;
    if (!s.writeDefaultValues) {
      if constexpr (std::is_default_constructible_v<T>) StripDefaults(j, nlohmann::json(T{}));
    }
    if (!s.writeNullValues) StripNulls(j);
    return j.dump();
  } catch (const std::exception& e) {
    engine::Console::Error("Invalid json: " + std::string(e.what()) + ": " + TextForm(*obj));
    return {};
  }
}

template <class T>
std::optional<T> JSONTools::JsonToObject(std::string_view json, const std::optional<JsonSerializerSettings>&) {
  try {
    return nlohmann::json::parse(json).get<T>();
  } catch (const std::exception& e) {
    engine::Console::Error("InvalidJSON " + DescribeReadError(e) + " (text of " + std::to_string(json.size()) +
                           " bytes)");
    return std::nullopt;
  }
}

}  // namespace Vellgard
