/*
 * Wraps libbson's object id as a value type, converting between its 12 bytes and hexadecimal text.
 * Parse relies on TryParse for validation and only adds the exception.
 */
#include "tessel/utils/document_id.h"

#include <cstring>

#include "engine/exception.h"

namespace Tessel::Utils {

DocumentId::DocumentId() { std::memset(oid_.bytes, 0, sizeof oid_.bytes); }

DocumentId::DocumentId(const std::array<std::uint8_t, 12>& bytes) {
  std::memcpy(oid_.bytes, bytes.data(), sizeof oid_.bytes);
}

std::optional<DocumentId> DocumentId::TryParse(std::string_view text) {
  if (text.size() != 24) return std::nullopt;
  // bson_oid_is_valid checks the digits; the copy gives bson a terminated text.
  const std::string terminated(text);
  // bson_oid_init_from_string reports no error, so the digits must be validated before it runs.
  if (!bson_oid_is_valid(terminated.c_str(), terminated.size())) return std::nullopt;
  DocumentId id;
  bson_oid_init_from_string(&id.oid_, terminated.c_str());
  return id;
}

DocumentId DocumentId::Parse(std::string_view text) {
  if (auto id = TryParse(text)) return *id;
  // The text is left out: a document id may be a player's login credential.
  throw engine::FormatException("A document id must be 24 hexadecimal digits.");
}

DocumentId DocumentId::GenerateNewId() {
  DocumentId id;
  // With a null context libbson uses its default one.
  bson_oid_init(&id.oid_, nullptr);
  return id;
}

std::array<std::uint8_t, 12> DocumentId::Bytes() const {
  std::array<std::uint8_t, 12> out{};
  std::memcpy(out.data(), oid_.bytes, out.size());
  return out;
}

std::string DocumentId::ToString() const {
  // Room for 24 digits and the terminating zero that bson writes; the returned string leaves the
  // zero out.
  char text[25];
  bson_oid_to_string(&oid_, text);
  return std::string(text, 24);
}

bool DocumentId::operator==(const DocumentId& other) const { return bson_oid_equal(&oid_, &other.oid_); }

}  // namespace Tessel::Utils
