#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/tools/enum_ext.h"
#include "engine/exception.h"
#include "ui/color.h"

namespace Vellgard {

// A content file that cannot be used. The text names the file, the entry and the field:
//   content/items.json: item MAIN_WEAPON 40: field "rarity": 7 is outside 0 to 3
class ContentException : public engine::Exception {
 public:
  using engine::Exception::Exception;
  std::string TypeName() const override { return "Vellgard.ContentException"; }
  std::shared_ptr<const engine::Exception> Clone() const override {
    return std::make_shared<ContentException>(*this);
  }
};

// Reads the fields of one entry of a content file. Each read checks presence, type and
// range; Done() refuses keys that nothing read (usually typos). Every failure throws a
// ContentException naming the file, the entry and the field.
class ContentReader {
 public:
  ContentReader(std::string file, std::string entry, const nlohmann::json& object, std::string path = {});

  std::int32_t Int(std::string_view key, std::optional<std::int32_t> fallback,
                   std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                   std::int32_t max = std::numeric_limits<std::int32_t>::max());
  float Float(std::string_view key, std::optional<float> fallback, float min = -1e9f, float max = 1e9f);
  bool Bool(std::string_view key, std::optional<bool> fallback);
  std::string String(std::string_view key, std::optional<std::string> fallback);
  // A picture, clip or template name: letters, digits, '_', '-' and '.', never a path; empty is none.
  std::string Name(std::string_view key);
  ui::Color Color(std::string_view key, std::optional<ui::Color> fallback);

  // An enumeration by its member name.
  template <class E>
  E Enum(std::string_view key, std::optional<E> fallback) {
    const nlohmann::json* value = Find(key, fallback.has_value());
    if (value == nullptr) return *fallback;
    if (!value->is_string())
      Fail(key, "expected the name of a " + std::string(EnumNameTable<E>::kTypeName) + " value");
    const std::string name = value->get<std::string>();
    if (!EnumExt::Has<E>(name))
      Fail(key, "\"" + name + "\" is no " + std::string(EnumNameTable<E>::kTypeName) + " value");
    return EnumExt::ForName<E>(name);
  }

  // An array of any length (empty when absent); `each` reads item i with a reader of its own
  // for objects, or gets the raw value.
  void Array(std::string_view key, const std::function<void(ContentReader& item, std::size_t i)>& each);
  void ValueArray(std::string_view key,
                  const std::function<void(const nlohmann::json& value, std::size_t i)>& each);
  // A nested object, when present.
  bool Object(std::string_view key, const std::function<void(ContentReader& object)>& read);

  void Done() const;

  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
  const std::string& Entry() const { return entry_; }
  void SetEntry(std::string entry) { entry_ = std::move(entry); }
  const std::string& File() const { return file_; }

 private:
  const nlohmann::json* Find(std::string_view key, bool optional);
  std::string FieldPath(std::string_view key) const;

  std::string file_;
  std::string entry_;
  const nlohmann::json& object_;
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace Vellgard
