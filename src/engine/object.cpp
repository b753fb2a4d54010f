/*
 * Gives each object a table slot for as long as it lives. Release raises the slot's generation, so
 * an old slot and generation pair no longer matches once the slot is reused. Freed slots are taken
 * again, last freed first, before the table grows.
 */
#include "engine/object.h"

namespace engine {
namespace detail {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
  static auto* free = new std::vector<std::uint32_t>();  // outlives objects freed at exit
  return *free;
}
int& LastInstanceId() {
  static int id = 0;
  return id;
}
std::size_t& Live() {
  static std::size_t live = 0;
  return live;
}

}  // namespace

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
  static auto* slots = new std::vector<Slot>();  // outlives objects freed at exit
  return *slots;
}

std::size_t ObjectTable::LiveCount() { return Live(); }

std::uint32_t ObjectTable::Take(Object* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  std::uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  // The generation stays as Release left it: a slot first used at 1 comes back at 2.
  slots[slot].object = object;
  ++Live();
  return slot;
}

void ObjectTable::Release(std::uint32_t index) {
  auto& slot = Slots()[index];
  slot.object = nullptr;
  // Generation 0 never names a live object, so an empty Ref can use it.
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(index);
  --Live();
}

}  // namespace detail

// Members initialise in declaration order, so `slot_` is ready when the generation is read through
// it.
Object::Object(std::string name)
    : slot_(detail::ObjectTable::Take(this)),
      generation_(detail::ObjectTable::Slots()[slot_].generation),
      instanceId_(++detail::LastInstanceId()),
      name_(std::move(name)) {}

// Delegating gives the copy its own slot, id and cleared destroy flags.
Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() { detail::ObjectTable::Release(slot_); }

}  // namespace engine
