/*
 * Reads typed fields from one JSON object and reports faults with the file, entry and field path.
 * The typed getters go through Find, which records the key as asked for and decides between the
 * fallback and a "missing" failure. Array and Object build a nested reader with a longer path and
 * call Done on it; whoever creates a top reader must call Done itself, after the last field is
 * read.
 */
#include "game/game_settings/content_reader.h"

#include <cmath>

namespace Vellgard {
namespace {

// Quotes a value in a message as JSON text, cut to 40 characters plus "...", so that a large
// object does not flood the log.
std::string Describe(const nlohmann::json& value) {
  std::string text = value.dump();
  return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

}  // namespace

ContentReader::ContentReader(std::string file, std::string entry, const nlohmann::json& object,
                             std::string path)
    : file_(std::move(file)), entry_(std::move(entry)), object_(object), path_(std::move(path)) {
  // The message uses the members because the parameters have been moved from. Later lookups rely
  // on this check that the value is an object.
  if (!object_.is_object()) {
    throw ContentException(file_ + ": " + entry_ + (path_.empty() ? "" : ": field \"" + path_ + "\"") +
                           ": expected an object");
  }
}

// Joins nested names with dots: path "reward" and key "Value" give "reward.Value". A top reader
// has an empty path and gives the bare key.
std::string ContentReader::FieldPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void ContentReader::Fail(std::string_view key, std::string_view problem) const {
  throw ContentException(file_ + ": " + entry_ + ": field \"" + FieldPath(key) +
                         "\": " + std::string(problem));
}

const nlohmann::json* ContentReader::Find(std::string_view key, bool optional) {
  // Recorded before the lookup, so a key that is present but null counts as read and Done accepts
  // it. Null is otherwise treated like an absent key.
  read_.emplace(key);
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) {
    if (!optional) Fail(key, "missing");
    return nullptr;
  }
  return &*it;
}

std::int32_t ContentReader::Int(std::string_view key, std::optional<std::int32_t> fallback, std::int32_t min,
                                std::int32_t max) {
  const nlohmann::json* value = Find(key, fallback.has_value());
  if (value == nullptr) return *fallback;
  // A number written as 3.0 is refused too, since the parser stores it as floating point.
  if (!value->is_number_integer()) Fail(key, "expected a whole number, not " + Describe(*value));
  // Compared as 64 bits before narrowing, so 3000000000 is reported as out of range instead of
  // wrapping to a negative int32.
  const auto number = value->get<std::int64_t>();
  if (number < min || number > max) {
    Fail(key, std::to_string(number) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
  }
  return static_cast<std::int32_t>(number);
}

float ContentReader::Float(std::string_view key, std::optional<float> fallback, float min, float max) {
  const nlohmann::json* value = Find(key, fallback.has_value());
  if (value == nullptr) return *fallback;
  if (!value->is_number()) Fail(key, "expected a number, not " + Describe(*value));
  const double number = value->get<double>();
  // NaN compares false with both bounds, so the range tests alone would let it through.
  if (!std::isfinite(number) || number < min || number > max) {
    Fail(key, Describe(*value) + " is outside " + nlohmann::json(min).dump() + " to " +
                  nlohmann::json(max).dump());
  }
  return static_cast<float>(number);
}

bool ContentReader::Bool(std::string_view key, std::optional<bool> fallback) {
  const nlohmann::json* value = Find(key, fallback.has_value());
  if (value == nullptr) return *fallback;
  if (!value->is_boolean()) Fail(key, "expected true or false, not " + Describe(*value));
  return value->get<bool>();
}

std::string ContentReader::String(std::string_view key, std::optional<std::string> fallback) {
  const nlohmann::json* value = Find(key, fallback.has_value());
  if (value == nullptr) return *fallback;
  if (!value->is_string()) Fail(key, "expected a text, not " + Describe(*value));
  return value->get<std::string>();
}

// Reads an optional name, empty when absent. The allowed characters leave out slashes, and two
// dots in a row are refused, so a name cannot climb folders: "axe.big" passes, "axe..big" does
// not.
std::string ContentReader::Name(std::string_view key) {
  std::string name = String(key, std::string());
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) Fail(key, "\"" + name + "\" is no name (letters, digits, '_', '-', '.')");
  }
  if (name.find("..") != std::string::npos) Fail(key, "\"" + name + "\" is no name");
  return name;
}

ui::Color ContentReader::Color(std::string_view key, std::optional<ui::Color> fallback) {
  const nlohmann::json* value = Find(key, fallback.has_value());
  if (value == nullptr) return *fallback;
  std::optional<ui::Color> color;
  if (value->is_string()) color = ui::Color::FromHex(value->get<std::string>());
  if (!color) Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", not " + Describe(*value));
  return *color;
}

void ContentReader::Array(std::string_view key,
                          const std::function<void(ContentReader& item, std::size_t i)>& each) {
  ValueArray(key, [&](const nlohmann::json& value, std::size_t i) {
    // The item starts with a copy of the current entry label, so SetEntry on the parent should
    // come before its nested lists are read. Its path gains the index, as in "items[2]".
    ContentReader item(file_, entry_, value, FieldPath(key) + "[" + std::to_string(i) + "]");
    each(item, i);
    item.Done();
  });
}

void ContentReader::ValueArray(std::string_view key,
                               const std::function<void(const nlohmann::json& value, std::size_t i)>& each) {
  // Lists are optional: an absent one runs each zero times, and a caller that needs entries must
  // check afterwards.
  const nlohmann::json* value = Find(key, true);
  if (value == nullptr) return;
  if (!value->is_array()) Fail(key, "expected an array, not " + Describe(*value));
  for (std::size_t i = 0; i < value->size(); ++i) each((*value)[i], i);
}

// Returns whether the object was there; when it was not, read is skipped and the caller's defaults
// stand.
bool ContentReader::Object(std::string_view key, const std::function<void(ContentReader& object)>& read) {
  const nlohmann::json* value = Find(key, true);
  if (value == nullptr) return false;
  ContentReader object(file_, entry_, *value, FieldPath(key));
  read(object);
  object.Done();
  return true;
}

// Checks this object's own keys; nested objects are checked by their own readers. A misspelt
// optional field is thus an error instead of a silent default.
void ContentReader::Done() const {
  for (const auto& [key, value] : object_.items()) {
    if (!read_.contains(key)) Fail(key, "unknown field");
  }
}

}  // namespace Vellgard
