#pragma once

#include <bson/bson.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessel::Utils {

// The 12-byte id of a stored document; its text is 24 lowercase hexadecimal digits.
class DocumentId {
 public:
  // The all-zero id.
  DocumentId();
  explicit DocumentId(const std::array<std::uint8_t, 12>& bytes);

  // Accepts exactly 24 hexadecimal digits, either case; throws FormatException otherwise.
  static DocumentId Parse(std::string_view text);
  static std::optional<DocumentId> TryParse(std::string_view text);
  // A fresh id (time, machine and counter), for records created on this side.
  static DocumentId GenerateNewId();

  std::array<std::uint8_t, 12> Bytes() const;
  std::string ToString() const;

  bool operator==(const DocumentId& other) const;

 private:
  bson_oid_t oid_;
};

}  // namespace Tessel::Utils
