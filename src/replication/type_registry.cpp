/*
 * Keeps one process-wide list of schema types, in order of registration, and the setup function
 * that the schema supplies. Both are function-local statics, so they exist by the time they are
 * first used, even during static initialisation.
 */
#include "replication/type_registry.h"

#include <algorithm>
#include <string>

#include "engine/exception.h"

namespace replication {

namespace {
std::vector<TypeDescriptor*>& Types() {
  static std::vector<TypeDescriptor*> types;
  return types;
}
std::function<void()>& Environment() {
  static std::function<void()> setup;
  return setup;
}
}  // namespace

// Compares addresses, so a repeated setup adds no descriptor twice. Two descriptors with the same
// id would both be kept, and FindById would return the earlier.
void TypeRegistry::Register(TypeDescriptor& descriptor) {
  auto& types = Types();
  if (std::find(types.begin(), types.end(), &descriptor) == types.end()) {
    types.push_back(&descriptor);
  }
}

TypeDescriptor* TypeRegistry::FindById(uint16_t typeId) {
  for (auto* t : Types()) {
    if (t->TypeId() == typeId) {
      return t;
    }
  }
  return nullptr;
}

TypeDescriptor& TypeRegistry::Received(uint16_t typeId, TypeKind kind) {
  // Indexed by TypeKind, so the names must stay in the enum's order: Command is 2 and gives
  // "command".
  static constexpr const char* kKindNames[] = {"state", "object", "command", "event"};
  auto* meta = FindById(typeId);
  if (meta == nullptr || meta->Kind() != kind) {
    throw engine::FormatException(std::string("Unknown ") + kKindNames[static_cast<size_t>(kind)] + " type " +
                                  std::to_string(typeId));
  }
  return *meta;
}

TypeDescriptor* TypeRegistry::FindByKey(const TypeKey& key) {
  for (auto* t : Types()) {
    if (t->Key() == key) {
      return t;
    }
  }
  return nullptr;
}

const std::vector<TypeDescriptor*>& TypeRegistry::All() { return Types(); }

void TypeRegistry::SetEnvironment(std::function<void()> setup) { Environment() = std::move(setup); }

void TypeRegistry::RunEnvironmentSetup() {
  if (Environment()) {
    Environment()();
  }
}

}  // namespace replication
