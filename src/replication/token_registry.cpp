/*
 * Maps token classes to names and back through one list searched in order. Registering a name or
 * class again overwrites the first entry that matches either, in place.
 */
#include "replication/token_registry.h"

namespace replication {

void TokenRegistry::Add(const std::string& name, std::type_index type,
                        std::function<std::unique_ptr<ProtocolToken>()> make) {
  for (auto& e : entries_) {
    if (e.Name == name || e.Type == type) {
      e = Entry{name, type, std::move(make)};
      return;
    }
  }
  entries_.push_back(Entry{name, type, std::move(make)});
}

std::string TokenRegistry::NameOf(const ProtocolToken& token) const {
  // The lookup needs an exact class match: a class derived from a registered one is not found.
  const std::type_index type(typeid(token));
  for (const auto& e : entries_) {
    if (e.Type == type) {
      return e.Name;
    }
  }
  return {};
}

std::unique_ptr<ProtocolToken> TokenRegistry::Create(const std::string& name) const {
  for (const auto& e : entries_) {
    if (e.Name == name) {
      return e.Make();
    }
  }
  return nullptr;
}

}  // namespace replication
