#pragma once

#include <string>
#include <vector>

#include "replication/property_mask.h"
#include "replication/property_value.h"
#include "replication/type_descriptor.h"

namespace replication {

// Which checks a write goes through: states check the writer's permission by filter and
// mark changes; command blocks only clamp and mark; events only clamp.
enum class StorageKind : uint8_t { State, Command, Event };

// The values of one root instance (state, command or event) with its change marks.
class PropertyStorage {
 public:
  PropertyStorage(const TypeDescriptor& meta, StorageKind kind);

  const TypeDescriptor& Meta() const { return *meta_; }
  const PropertyValue& Value(int number) const { return values_[static_cast<size_t>(number)]; }

  void SetInt(int number, int32_t value);
  void SetFloat(int number, float value);
  void SetBool(int number, bool value);
  void SetString(int number, const std::string& value);
  void SetVector(int number, Vector3 value);

  // The layer's own write of a received or computed value: no checks, no mark. Returns
  // whether the value differs from the held one.
  bool Apply(int number, const PropertyValue& value);

  // Whether this peer owns the entity (the server) and whether it controls it.
  void SetAuthority(bool owner, bool controller) {
    owner_ = owner;
    controller_ = controller;
  }
  bool IsOwner() const { return owner_; }
  bool IsController() const { return controller_; }

  const PropertyMask& Changed() const { return changed_; }
  void ClearChanged() { changed_.reset(); }
  bool IsDefault(int number) const;
  // Back to the values of a new instance.
  void Reset();

 private:
  bool MayWrite(const PropertyDescriptor& p) const;
  void Mark(int number) {
    if (kind_ != StorageKind::Event) {
      changed_.set(static_cast<size_t>(number));
    }
  }

  const TypeDescriptor* meta_;
  StorageKind kind_;
  std::vector<PropertyValue> values_;
  PropertyMask changed_;
  bool owner_ = false;
  bool controller_ = false;
};

}  // namespace replication
