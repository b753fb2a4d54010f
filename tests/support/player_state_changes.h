#pragma once

#include <initializer_list>
#include <string_view>

#include "replication/property_mask.h"
#include "schema/replication_state.h"

namespace vellgard_test {

// A player state written as its owner, whose callbacks a test raises as a received packet
// would: for every property under a path, or for the properties of one array element.
class StateChanges {
 public:
  StateChanges() { state.Storage().SetAuthority(true, false); }

  // The properties under the paths, as one packet: callbacks in property order.
  void Raise(std::initializer_list<std::string_view> paths) {
    replication::PropertyMask mask;
    for (std::string_view path : paths) {
      for (int n : state.Meta().PropertiesForPath(path)) mask.set(static_cast<size_t>(n));
    }
    state.RaiseCallbacks(mask);
  }
  void Raise(std::string_view path) { Raise({path}); }
  // Every property of element `index` of the array whose path starts with `array`.
  void RaiseElement(std::string_view array, int index) {
    replication::PropertyMask mask;
    for (int n = 0; n < state.Meta().PropertyCount(); ++n) {
      const auto& p = state.Meta().Property(n);
      if (p.Path.starts_with(array) && !p.Indices.empty() && p.Indices.front() == index) {
        mask.set(static_cast<size_t>(n));
      }
    }
    state.RaiseCallbacks(mask);
  }

  Vellgard::ReplicationState state;
};

}  // namespace vellgard_test
