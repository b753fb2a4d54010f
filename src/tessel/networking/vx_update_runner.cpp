/*
 * Drives a list of weakly held updatables from one shared component. Add and Remove only queue a
 * change; Update takes in the queued additions, runs the list, and applies the queued removals
 * last. An updatable removed before a frame's Update therefore still runs once more before it
 * leaves.
 */
#include "tessel/networking/vx_update_runner.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ref.h"

namespace Tessel::Networking {

namespace {
engine::Ref<VxUpdateRunner> instance;
}  // namespace

VxUpdateRunner& VxUpdateRunner::Instance() {
  if (VxUpdateRunner* live = instance.Get()) return *live;
  return engine::GameObject::Create("Update Runner").AddComponent<VxUpdateRunner>();
}

void VxUpdateRunner::Awake() {
  // The first live runner keeps the slot; a second returns here and is not kept across scenes.
  if (instance.Get() != nullptr && instance.Get() != this) return;
  instance = this;
  engine::KeepAcrossScenes(gameObject());
}

void VxUpdateRunner::OnDestroy() {
  // A duplicate going away must not clear the slot of the live runner.
  if (instance.Get() == this) instance = nullptr;
}

engine::Event<>& VxUpdateRunner::ApplicationQuit() {
  static engine::Event<> event;
  return event;
}

void VxUpdateRunner::OnApplicationQuit() { ApplicationQuit().Invoke(); }

bool VxUpdateRunner::Contains(const std::vector<Entry>& list, const IUpdatable* updatable) {
  // Expired entries lock to null, so a null `updatable` would match them; the callers pass live
  // pointers.
  return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.lock().get() == updatable; });
}

void VxUpdateRunner::Add(const std::shared_ptr<IUpdatable>& updatable) {
  if (!updatable) return;
  // A later Add wins over an earlier Remove of the same frame.
  std::erase_if(removeList_, [&](const Entry& e) { return e.lock() == updatable; });
  if (Contains(addList_, updatable.get()) || Contains(runnables_, updatable.get())) return;
  addList_.push_back(updatable);
}

void VxUpdateRunner::Remove(const std::shared_ptr<IUpdatable>& updatable) {
  if (updatable) removeList_.push_back(updatable);
}

void VxUpdateRunner::Update() {
  if (!addList_.empty()) {
    runnables_.insert(runnables_.end(), addList_.begin(), addList_.end());
    addList_.clear();
  }
  std::erase_if(runnables_, [](const Entry& e) { return e.expired(); });
  // Add and Remove only touch their own lists, so an updatable that calls them while it
  // runs leaves this one alone.
  for (const Entry& entry : runnables_) {
    // The locked pointer keeps the updatable alive for the whole call, even if its owner lets go
    // meanwhile.
    if (auto updatable = entry.lock()) updatable->Update();
  }
  if (!removeList_.empty()) {
    std::erase_if(runnables_, [&](const Entry& e) {
      auto live = e.lock();
      return !live || Contains(removeList_, live.get());
    });
    removeList_.clear();
  }
}

}  // namespace Tessel::Networking
