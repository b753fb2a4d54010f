#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "replication/protocol_token.h"

namespace replication {

// Token classes a runtime can write and read, each under a name that travels with it.
class TokenRegistry {
 public:
  template <typename T>
  void Register(const std::string& name) {
    Add(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
  }

  // Empty when the token's class is not registered.
  std::string NameOf(const ProtocolToken& token) const;
  // Null when no class is registered under name.
  std::unique_ptr<ProtocolToken> Create(const std::string& name) const;

 private:
  struct Entry {
    std::string Name;
    std::type_index Type;
    std::function<std::unique_ptr<ProtocolToken>()> Make;
  };
  void Add(const std::string& name, std::type_index type,
           std::function<std::unique_ptr<ProtocolToken>()> make);

  std::vector<Entry> entries_;
};

}  // namespace replication
