#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "replication/type_descriptor.h"

namespace replication {

// The schema types known to the layer, by type id and type key. Descriptors live for the
// process; the schema's environment setup registers them before a runtime starts.
class TypeRegistry {
 public:
  static void Register(TypeDescriptor& descriptor);
  static TypeDescriptor* FindById(uint16_t typeId);
  static TypeDescriptor* FindByKey(const TypeKey& key);
  // The type a peer named; throws FormatException when it is unknown or of another kind.
  static TypeDescriptor& Received(uint16_t typeId, TypeKind kind);
  static const std::vector<TypeDescriptor*>& All();

  // The schema hands its setup over once; every runtime start runs it (it must be
  // idempotent).
  static void SetEnvironment(std::function<void()> setup);
  static void RunEnvironmentSetup();
};

}  // namespace replication
