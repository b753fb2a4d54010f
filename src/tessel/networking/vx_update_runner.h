#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "tessel/networking/iupdatable.h"

namespace Tessel::Networking {

// Calls every registered updatable once a frame on the main thread, on a kept object
// named "Update Runner". Holds them weakly: one that is gone is skipped and dropped.
class VxUpdateRunner : public engine::Behaviour {
 public:
  static VxUpdateRunner& Instance();

  // One entry per updatable, however often it is added.
  void Add(const std::shared_ptr<IUpdatable>& updatable);
  // No longer updated from the next frame on.
  void Remove(const std::shared_ptr<IUpdatable>& updatable);
  static engine::Event<>& ApplicationQuit();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  using Entry = std::weak_ptr<IUpdatable>;
  static bool Contains(const std::vector<Entry>& list, const IUpdatable* updatable);

  std::vector<Entry> addList_;
  std::vector<Entry> removeList_;
  std::vector<Entry> runnables_;
};

}  // namespace Tessel::Networking
