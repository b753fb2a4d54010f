#include "tessel/zull/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tessel::MasterServer {

// Returns the raw name when demangling fails. __cxa_demangle allocates its result with malloc, so
// it must be released with free.
std::string TypeName::Demangle(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(type.name());
}

}  // namespace Tessel::MasterServer
