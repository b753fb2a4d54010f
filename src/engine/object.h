#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

namespace detail {
class Lifecycle;
}

// Base of everything that lives in a scene: a name, an instance id unique in the run and
// a slot in the object table, through which `Ref` tells whether the object still exists.
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  // True once destruction has begun (after its OnDestroy); a Ref to it reads as null.
  bool IsDestroyed() const { return destroyed_; }
  // True from the Destroy call until the object is gone at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

 protected:
  explicit Object(std::string name = {});
  // A copy is a new object with the same name.
  Object(const Object& other);

 private:
  friend class detail::Lifecycle;

  std::uint32_t slot_;
  std::uint32_t generation_;
  int instanceId_;
  std::string name_;
  bool destroyed_ = false;
  bool destroyPending_ = false;
};

namespace detail {

// Maps slots to live objects; a slot's generation changes when its object is freed.
class ObjectTable {
 public:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static Object* Lookup(std::uint32_t slot, std::uint32_t generation) {
    const auto& slots = Slots();
    if (slot >= slots.size() || slots[slot].generation != generation) return nullptr;
    return slots[slot].object;
  }
  static std::size_t LiveCount();

 private:
  friend class engine::Object;
  static std::vector<Slot>& Slots();
  static std::uint32_t Take(Object* object);
  static void Release(std::uint32_t slot);
};

}  // namespace detail
}  // namespace engine
