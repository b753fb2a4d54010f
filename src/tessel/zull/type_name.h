#pragma once

#include <string>
#include <typeinfo>

namespace Tessel::MasterServer {

// The full, readable name of a type, for log lines.
class TypeName {
 public:
  static std::string Demangle(const std::type_info& type);
  template <class T>
  static std::string Of() {
    return Demangle(typeid(T));
  }
};

}  // namespace Tessel::MasterServer
