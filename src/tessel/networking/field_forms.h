#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tessel/utils/ordered_map.h"

namespace Tessel::Networking {

// A nested record that must be there to be written; `name` goes into the error.
template <class T>
struct RequiredField {
  std::optional<T>& value;
  const char* name;
};

template <class T>
RequiredField<T> Required(std::optional<T>& value, const char* name) {
  return {value, name};
}

// Named shared records (an int32 count, then each name and record); reading makes each
// record with `make`, so a subclass can read its own kind.
template <class T>
struct MadeByField {
  Utils::OrderedMap<std::string, std::shared_ptr<T>>& map;
  std::function<std::shared_ptr<T>()> make;
};

template <class T, class Make>
MadeByField<T> MadeBy(Utils::OrderedMap<std::string, std::shared_ptr<T>>& map, Make make) {
  return {map, std::move(make)};
}

}  // namespace Tessel::Networking
