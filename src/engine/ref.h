#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/exception.h"
#include "engine/object.h"

namespace engine {

// Weak handle to a scene object, checked against the object's slot generation: it reads
// as null once the object is destroyed. Equality is identity (two handles to the same
// object), so it can key a container; compare with nullptr to ask whether it is alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  // Implicit from the object, so a Ref is taken wherever an object is passed.
  Ref(std::nullptr_t) {}
  Ref(T* object) { Assign(object); }
  Ref(T& object) { Assign(&object); }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) {
    slot_ = other.slot_;
    generation_ = other.generation_;
  }

  T* Get() const {
    if (generation_ == 0) return nullptr;
    Object* object = detail::ObjectTable::Lookup(slot_, generation_);
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    return static_cast<T*>(object);
  }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  // The same object seen as a U, or null when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return slot_ == other.slot_ && generation_ == other.generation_;
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  // Whether this names that live object.
  bool operator==(const T* object) const { return object != nullptr && Get() == object; }
  template <class U>
  bool operator<(const Ref<U>& other) const {
    return slot_ != other.slot_ ? slot_ < other.slot_ : generation_ < other.generation_;
  }
  std::uint64_t Key() const { return (std::uint64_t{slot_} << 32) | generation_; }

 private:
  template <class U>
  friend class Ref;

  void Assign(T* object) {
    if (object == nullptr) return;
    const Object* base = object;
    slot_ = base->slot();
    generation_ = base->generation();
  }
  T& Checked() const {
    T* object = Get();
    if (object == nullptr)
      throw NullReferenceException("Object reference not set to an instance of an object");
    return *object;
  }

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return std::hash<std::uint64_t>{}(ref.Key());
  }
};
