#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "replication/network_transform.h"
#include "replication/replicated_object.h"
#include "replication/replicated_root.h"

namespace replication {

class Entity;

// The replicated data of one entity. Code registers change callbacks by path: "Prop",
// "Obj.Prop", "Array[]" (any property of any element; the indices name the element).
class State : public ReplicatedRoot, public ReplicatedObject {
 public:
  using SimpleCallback = std::function<void()>;
  using PropertyCallback =
      std::function<void(State& state, const std::string& path, const std::vector<int>& indices)>;

  void AddCallback(std::string_view path, SimpleCallback callback);
  void AddCallback(std::string_view path, PropertyCallback callback);

  const StateDescriptor& StateMeta() const { return static_cast<const StateDescriptor&>(Meta()); }
  Entity* GetEntity() const { return entity_; }

  // The layer: after a packet was applied, once per changed property in number order.
  void RaiseCallbacks(const PropertyMask& changed);
  void SetEntity(Entity* entity) { entity_ = entity; }
  void ResetInstance() override;

 protected:
  explicit State(const StateDescriptor& meta);
  void RegisterTransform(NetworkTransform& transform) { transforms_.push_back(&transform); }

 private:
  struct Callback {
    SimpleCallback Simple;
    PropertyCallback Full;
  };
  void Add(std::string_view path, Callback callback);

  std::vector<Callback> callbacks_;
  std::vector<std::vector<size_t>> byProperty_;
  std::vector<NetworkTransform*> transforms_;
  Entity* entity_ = nullptr;
};

}  // namespace replication
