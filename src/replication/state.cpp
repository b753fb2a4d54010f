/*
 * Routes changes of a state's properties to the callbacks registered for them. Registration
 * resolves a path to property numbers once and files the callback's index under each, so raising
 * needs no path lookup. Bound transforms hear of a changed property before its callbacks run.
 */
#include "replication/state.h"

#include "replication/replication_log.h"

namespace replication {

State::State(const StateDescriptor& meta)
    : ReplicatedRoot(meta, StorageKind::State),
      ReplicatedObject(Storage(), 0),
      byProperty_(static_cast<size_t>(meta.PropertyCount())) {}

void State::AddCallback(std::string_view path, SimpleCallback callback) {
  Add(path, Callback{std::move(callback), nullptr});
}

void State::AddCallback(std::string_view path, PropertyCallback callback) {
  Add(path, Callback{nullptr, std::move(callback)});
}

// A path that matches properties 3 and 4 stores the callback once and files its index under both,
// so it runs once for each of them that changed.
void State::Add(std::string_view path, Callback callback) {
  const auto numbers = Meta().PropertiesForPath(path);
  if (numbers.empty()) {
    ReplicationLog::Error("No property at path '" + std::string(path) + "' of " + Meta().TypeName());
    return;
  }
  callbacks_.push_back(std::move(callback));
  for (int n : numbers) {
    byProperty_[static_cast<size_t>(n)].push_back(callbacks_.size() - 1);
  }
}

void State::RaiseCallbacks(const PropertyMask& changed) {
  ForEachProperty(changed, Meta().PropertyCount(), [&](int n) {
    for (auto* t : transforms_) {
      if (t->Number() == n) {
        t->Received();
      }
    }
    const auto& p = Meta().Property(n);
    // Index by position: a callback may register further callbacks.
    const auto& list = byProperty_[static_cast<size_t>(n)];
    for (size_t i = 0; i < list.size(); ++i) {
      auto& cb = callbacks_[list[i]];
      if (cb.Simple) {
        // Copied before the call: a callback that registers another can make callbacks_
        // reallocate, which would destroy the function while it runs.
        auto simple = cb.Simple;
        simple();
      } else if (cb.Full) {
        auto full = cb.Full;
        full(*this, p.Path, p.Indices);
      }
    }
  });
}

void State::ResetInstance() {
  ReplicatedRoot::ResetInstance();
  callbacks_.clear();
  for (auto& list : byProperty_) {
    list.clear();
  }
  // Transforms are unbound but stay registered, while callbacks have to be added again after a
  // reset.
  for (auto* t : transforms_) {
    t->Unbind();
  }
  entity_ = nullptr;
}

}  // namespace replication
