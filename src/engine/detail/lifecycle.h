#pragma once

#include <functional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {
class ObjectMap;
class Scene;
class Engine;
}  // namespace engine

namespace engine::detail {

// Delivers the behaviour hooks and carries out destruction; the one place that knows the
// lifecycle rules.
class Lifecycle {
 public:
  static void Reset();

  static void Register(Behaviour& behaviour);
  // Brings Awake/OnEnable/OnDisable up to date with the behaviour's state.
  static void Refresh(Behaviour& behaviour);
  static void RefreshTree(GameObject& root);

  // Hooks wait while a scene or a copy is being built.
  static void Suspend() { ++suspended_; }
  static void Resume() { --suspended_; }
  static bool Suspended() { return suspended_ > 0; }

  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void BroadcastPause(bool paused);
  static void BroadcastFocus(bool focus);
  static void BroadcastQuit();

  static void RequestDestroy(Object& object);
  static void DestroyNow(Object& object);
  static void FlushDestroys();
  static void Compact();

  static std::unique_ptr<GameObject> CloneTree(const GameObject& original, ObjectMap& map,
                                               std::vector<Component*>& copies);
  static void PlaceRoot(std::unique_ptr<GameObject> object, Scene& scene);
  static void MoveToScene(GameObject& root, Scene& scene);
  static void RemapReferences(Component& copy, const ObjectMap& map) { copy.RemapReferences(map); }
  static void MarkDestroyed(Object& object) { object.destroyed_ = true; }

 private:
  // Runs a hook; its exception is logged and the frame goes on.
  template <class F>
  static void Call(Behaviour& behaviour, F&& hook);
  static void BroadcastToEnabled(const std::function<void(Behaviour&)>& hook);
  static void CollectBehaviours(GameObject& root, std::vector<Ref<Behaviour>>& out);

  static inline int suspended_ = 0;
  // Set when an enable is delivered, so passes with no behaviour waiting for Start skip the list.
  static inline bool startsPending_ = false;
};

}  // namespace engine::detail
