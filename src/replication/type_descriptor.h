#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "replication/property_descriptor.h"
#include "replication/property_mask.h"

namespace replication {

class ReplicatedRoot;
class Event;
class EventTarget;

using TypeKey = std::array<uint8_t, 16>;

enum class TypeKind : uint8_t { State, Object, Command, Event };

// The description of one schema type: its ids and its flat property list (nested object
// properties copied in at their place). One instance per type lives for the process.
class TypeDescriptor {
 public:
  virtual ~TypeDescriptor() = default;

  TypeKind Kind() const { return kind_; }
  uint16_t TypeId() const { return typeId_; }
  const TypeKey& Key() const { return key_; }
  const std::string& TypeName() const { return name_; }
  int ObjectCount() const { return objectCount_; }
  int PropertyCount() const { return static_cast<int>(properties_.size()); }
  const std::vector<PropertyDescriptor>& Properties() const { return properties_; }
  const PropertyDescriptor& Property(int number) const { return properties_.at(static_cast<size_t>(number)); }
  // Numbers of the properties that fire callbacks registered under path (empty: none).
  std::vector<int> PropertiesForPath(std::string_view path) const;

  // Factory face: roots (states, commands, events) come from the type's pool.
  virtual std::unique_ptr<ReplicatedRoot> CreateInstance();
  virtual void ReturnInstance(std::unique_ptr<ReplicatedRoot> instance);

 protected:
  TypeDescriptor(TypeKind kind, uint16_t typeId, const TypeKey& key, std::string name)
      : kind_(kind), typeId_(typeId), key_(key), name_(std::move(name)) {}

  PropertyDescriptor& AddProperty(PropertyDescriptor property);
  // Copies an object's properties in under path; arrayIndex -1 for a single object.
  void AddObject(const TypeDescriptor& object, const std::string& path, int arrayIndex, int objectIndex);
  void SetObjectCount(int count) { objectCount_ = count; }
  // Checks the finished list; throws on a schema the layer cannot carry.
  virtual void Finish();

 private:
  TypeKind kind_;
  uint16_t typeId_;
  TypeKey key_;
  std::string name_;
  int objectCount_ = 1;
  std::vector<PropertyDescriptor> properties_;
};

// Budget of one state in one packet.
struct StateBudget {
  int NumberWidth = 8;
  int MaxBits = 512;
  int MaxProperties = 16;
  int CountWidth = 5;
};

class StateDescriptor : public TypeDescriptor {
 public:
  const StateBudget& Budget() const { return budget_; }
  // Properties the controller receives, and those every other connection receives.
  const PropertyMask& ControllerMask() const { return controllerMask_; }
  const PropertyMask& ProxyMask() const { return proxyMask_; }

 protected:
  StateDescriptor(uint16_t typeId, const TypeKey& key, std::string name)
      : TypeDescriptor(TypeKind::State, typeId, key, std::move(name)) {}
  void SetBudget(StateBudget budget) { budget_ = budget; }
  void Finish() override;

 private:
  StateBudget budget_;
  PropertyMask controllerMask_;
  PropertyMask proxyMask_;
};

// Nested objects and command blocks.
class ObjectDescriptor : public TypeDescriptor {
 protected:
  ObjectDescriptor(uint16_t typeId, const TypeKey& key, std::string name)
      : TypeDescriptor(TypeKind::Object, typeId, key, std::move(name)) {}
};

struct CommandSettings {
  bool OnePerFrame = true;
  bool Instant = false;
  int SmoothCorrectionFrames = 0;
  bool CompressZeroValues = false;
  bool DeltaCompressInput = false;
  bool DeltaCompressResult = false;
};

class CommandDescriptor : public TypeDescriptor {
 public:
  const CommandSettings& Settings() const { return settings_; }
  // Properties [0, InputCount) are the input, [InputCount, InputCount + ResultCount) the
  // result the server sends back; the rest stay local.
  int InputCount() const { return inputCount_; }
  int ResultCount() const { return resultCount_; }

 protected:
  CommandDescriptor(uint16_t typeId, const TypeKey& key, std::string name)
      : TypeDescriptor(TypeKind::Command, typeId, key, std::move(name)) {}
  void SetBlocks(int inputCount, int resultCount) {
    inputCount_ = inputCount;
    resultCount_ = resultCount;
  }
  void SetSettings(CommandSettings settings) { settings_ = settings; }

 private:
  CommandSettings settings_;
  int inputCount_ = 0;
  int resultCount_ = 0;
};

class EventDescriptor : public TypeDescriptor {
 public:
  bool IsGlobal() const { return global_; }
  // Hands a received event to target when it listens to this event type.
  virtual void Dispatch(Event& event, EventTarget& target) const = 0;

 protected:
  EventDescriptor(uint16_t typeId, const TypeKey& key, std::string name, bool global)
      : TypeDescriptor(TypeKind::Event, typeId, key, std::move(name)), global_(global) {}

 private:
  bool global_;
};

}  // namespace replication
