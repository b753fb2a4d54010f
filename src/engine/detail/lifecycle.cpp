/*
 * Delivers behaviour hooks in order, from Awake through OnEnable, Start and the frame updates to
 * OnDisable and OnDestroy, and carries out destruction and cloning. Refresh compares the state a
 * behaviour should have with what it was last told and delivers the difference; the frame passes
 * then visit those enabled and started. Destroy requests wait in a list until FlushDestroys. Since
 * a hook may destroy objects, including its own, both lists hold Refs that are checked before use.
 */
#include "engine/detail/lifecycle.h"

#include <algorithm>

#include "engine/console.h"
#include "engine/detail/task_scheduler.h"
#include "engine/exception.h"
#include "engine/object_map.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine::detail {
namespace {

std::vector<Ref<Behaviour>>& Behaviours() {
  static std::vector<Ref<Behaviour>> list;
  return list;
}
std::vector<Ref<Object>>& PendingDestroys() {
  static std::vector<Ref<Object>> list;
  return list;
}

// A transform goes only with its game object.
bool RefusedTransform(const Object& object) {
  if (dynamic_cast<const Transform*>(&object) == nullptr) return false;
  Console::Error("Destroying the transform component is not permitted. Destroy the game object instead.",
                 object.name());
  return true;
}

}  // namespace

// Runs one hook and logs whatever it throws, so a failing behaviour does not stop the others in
// the pass.
template <class F>
void Lifecycle::Call(Behaviour& behaviour, F&& hook) {
  const Ref<Behaviour> caller(behaviour);
  try {
    hook();
  } catch (...) {
    // The hook may have destroyed its own behaviour at once before it threw.
    const Behaviour* alive = caller.Get();
    Console::LogException(*Exception::FromCurrent(), alive != nullptr ? alive->name() : std::string());
  }
}

// Only forgets the references: no hook runs and no object is destroyed here.
void Lifecycle::Reset() {
  Behaviours().clear();
  PendingDestroys().clear();
  suspended_ = 0;
  startsPending_ = false;
}

void Lifecycle::Register(Behaviour& behaviour) { Behaviours().emplace_back(behaviour); }

void Lifecycle::Refresh(Behaviour& b) {
  if (Suspended() || b.IsDestroyed()) return;
  Ref<Behaviour> self(b);
  bool active = b.gameObject().activeInHierarchy();
  // Depends on the object being active, not on enabled_: disabling just the behaviour leaves its
  // tasks running.
  if (!active) TaskScheduler::StopAll(b);
  if (active && !b.awake_) {
    // Set before the hook, so a nested Refresh from inside Awake does not call it again.
    b.awake_ = true;
    Call(b, [&] { b.Awake(); });
    // Awake may have destroyed the behaviour, and touching b after that would be a use after free.
    if (!self) return;
    // Awake may also have deactivated the object, in which case OnEnable must not follow.
    active = b.gameObject().activeInHierarchy();
  }
  bool wanted = active && b.enabled_ && !b.IsDestroyPending();
  if (wanted && !b.enableDelivered_) {
    // Recorded before the call, so OnEnable and OnDisable alternate strictly even when a hook
    // causes another Refresh.
    b.enableDelivered_ = true;
    startsPending_ = true;
    Call(b, [&] { b.OnEnable(); });
  } else if (!wanted && b.enableDelivered_) {
    b.enableDelivered_ = false;
    Call(b, [&] { b.OnDisable(); });
  }
}

// Collects parents before children, and siblings in their stored order.
void Lifecycle::CollectBehaviours(GameObject& root, std::vector<Ref<Behaviour>>& out) {
  for (const auto& c : root.components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(*b);
  }
  for (const auto& child : root.children_) CollectBehaviours(*child, out);
}

void Lifecycle::RefreshTree(GameObject& root) {
  if (Suspended()) return;
  // Hooks may add, remove or destroy objects in the tree, so it is gathered first and not walked
  // while they run.
  std::vector<Ref<Behaviour>> list;
  CollectBehaviours(root, list);
  for (const auto& ref : list) {
    if (Behaviour* b = ref.Get()) Refresh(*b);
  }
}

void Lifecycle::RunStarts() {
  if (!startsPending_) return;
  // Enables delivered from here on (in a Start, say) ask for another pass.
  startsPending_ = false;
  auto& list = Behaviours();
  // The size is read again on each step, so behaviours registered by a Start are reached in this
  // pass. Indexing stays valid when the list reallocates; an iterator would not.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i].Get();
    if (b == nullptr || !b->enableDelivered_ || b->started_) continue;
    // Set before the call, so Start runs at most once even if it throws.
    b->started_ = true;
    Call(*b, [&] { b->Start(); });
  }
}

// Each pass fixes the count at the beginning, so behaviours registered by a hook wait for the next
// pass. With 3 entries and one added during the first hook, indices 0 to 2 are visited.
#define VELLGARD_FRAME_PASS(Name, Hook)                                   \
  void Lifecycle::Name() {                                                \
    auto& list = Behaviours();                                            \
    const std::size_t count = list.size();                                \
    for (std::size_t i = 0; i < count; ++i) {                             \
      Behaviour* b = list[i].Get();                                       \
      if (b == nullptr || !b->enableDelivered_ || !b->started_) continue; \
      Call(*b, [&] { b->Hook(); });                                       \
    }                                                                     \
  }
VELLGARD_FRAME_PASS(RunFixedUpdate, FixedUpdate)
VELLGARD_FRAME_PASS(RunUpdate, Update)
VELLGARD_FRAME_PASS(RunLateUpdate, LateUpdate)
#undef VELLGARD_FRAME_PASS

// Application notices reach every enabled behaviour, started or not.
void Lifecycle::BroadcastToEnabled(const std::function<void(Behaviour&)>& hook) {
  auto& list = Behaviours();
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].Get();
    if (b != nullptr && b->enableDelivered_) Call(*b, [&] { hook(*b); });
  }
}

void Lifecycle::BroadcastPause(bool paused) {
  BroadcastToEnabled([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Lifecycle::BroadcastFocus(bool focus) {
  BroadcastToEnabled([focus](Behaviour& b) { b.OnApplicationFocus(focus); });
}

void Lifecycle::BroadcastQuit() {
  BroadcastToEnabled([](Behaviour& b) { b.OnApplicationQuit(); });
}

void Lifecycle::RequestDestroy(Object& object) {
  // A second request for the same object is ignored, so it is queued once.
  if (object.destroyed_ || object.destroyPending_) return;
  if (RefusedTransform(object)) return;
  object.destroyPending_ = true;
  PendingDestroys().emplace_back(object);
}

// Works in two rounds, so the whole tree has had OnDisable before the first OnDestroy runs. Both
// rounds look each behaviour up again, because an earlier hook may have destroyed it.
void Lifecycle::DestroyNow(Object& object) {
  if (object.destroyed_) return;
  if (RefusedTransform(object)) return;
  Ref<Object> target(object);
  object.destroyPending_ = true;
  std::vector<Ref<Behaviour>> behaviours;
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    CollectBehaviours(*go, behaviours);
  } else if (auto* b = dynamic_cast<Behaviour*>(&object)) {
    behaviours.emplace_back(*b);
  }
  for (const auto& ref : behaviours) {
    Behaviour* b = ref.Get();
    if (b == nullptr) continue;
    b->destroyPending_ = true;
    TaskScheduler::StopAll(*b);
    if (b->enableDelivered_) {
      b->enableDelivered_ = false;
      Call(*b, [&] { b->OnDisable(); });
    }
  }
  for (const auto& ref : behaviours) {
    Behaviour* b = ref.Get();
    // A behaviour that never had Awake gets no OnDestroy.
    if (b == nullptr || !b->awake_) continue;
    Call(*b, [&] { b->OnDestroy(); });
    TaskScheduler::StopAll(*b);  // a task started in OnDestroy ends with it
  }
  Object* alive = target.Get();
  if (alive == nullptr) return;  // a hook destroyed it already
  if (auto* go = dynamic_cast<GameObject*>(alive)) {
    // Taking ownership keeps the tree in memory while it is marked destroyed; it is freed only
    // afterwards.
    std::unique_ptr<GameObject> owned = go->Detach();
    go->MarkTreeDestroyed();
    owned.reset();
  } else if (auto* c = dynamic_cast<Component*>(alive)) {
    c->destroyed_ = true;
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
      // This frees the component, so c must not be used after it.
      list.erase(it);
      ++GameObject::structureVersion_;
    }
  }
}

void Lifecycle::FlushDestroys() {
  // Hooks may ask for more destroys; those go in the same pass.
  while (!PendingDestroys().empty()) {
    // Swapping the list out lets hooks append to it during the loop. If A and B are queued and A's
    // OnDestroy requests C, the first batch is A and B, the second C. An object already destroyed
    // along with its parent reads as null and is skipped.
    std::vector<Ref<Object>> batch;
    batch.swap(PendingDestroys());
    for (const auto& ref : batch) {
      if (Object* o = ref.Get()) DestroyNow(*o);
    }
  }
}

// Shifts entries down, so it must not run during a pass, which relies on its index and its fixed
// count.
void Lifecycle::Compact() {
  auto& list = Behaviours();
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Behaviour>& r) { return !r; }),
             list.end());
}

// Copies a tree depth first, skipping destroyed components and children. The map gains a pair for
// each object, transform and component copied, and copies lists the new components, so references
// can be remapped once the whole tree exists.
std::unique_ptr<GameObject> Lifecycle::CloneTree(const GameObject& original, ObjectMap& map,
                                                 std::vector<Component*>& copies) {
  std::unique_ptr<GameObject> copy(new GameObject(original.name()));
  copy->activeSelf_ = original.activeSelf_;
  copy->layer_ = original.layer_;
  Transform& from = *original.transform_;
  Transform& to = *copy->transform_;
  to.localPosition_ = from.localPosition_;
  to.localRotation_ = from.localRotation_;
  to.localScale_ = from.localScale_;
  map.Add(original, *copy);
  map.Add(from, to);
  for (const auto& c : original.components_) {
    // The new game object already has its own transform, whose local values were copied above.
    if (c.get() == original.transform_ || c->destroyed_) continue;
    // Needs a non-null clone_, so the components must be known to be clonable before the tree is
    // copied.
    std::unique_ptr<Component> cc = c->clone_(*c);
    Component& attached = copy->Attach(std::move(cc), c->clone_);
    map.Add(*c, attached);
    copies.push_back(&attached);
  }
  for (const auto& child : original.children_) {
    if (child->destroyed_) continue;
    std::unique_ptr<GameObject> cc = CloneTree(*child, map, copies);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

void Lifecycle::PlaceRoot(std::unique_ptr<GameObject> object, Scene& scene) {
  GameObject::Place(std::move(object), nullptr, scene);
}

// Detach hands over ownership of the root, and PlaceRoot passes it on with no parent.
void Lifecycle::MoveToScene(GameObject& root, Scene& scene) { PlaceRoot(root.Detach(), scene); }

}  // namespace engine::detail
