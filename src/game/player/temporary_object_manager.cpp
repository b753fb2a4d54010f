/*
 * Lends out scene objects for actions and takes them back into pools instead of destroying them.
 * An object is created under the group of its key, recorded through AddTemporaryObject, moved by
 * StepFixedFrame and drawn between fixed frames by Interpolate. DestroyTemporaryObject strips and
 * pools it, along with its group when it was the last one there. Pooled objects wait inactive
 * under this manager's own transform, and a new one is built when the pool has none left.
 */
#include "game/player/temporary_object_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/light_2d.h"
#include "engine/objects.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "game/network/game_server/circle_hitbox.h"
#include "game/player/action_temporary_object.h"
#include "game/player/frame_finisher.h"
#include "replication/runtime.h"

namespace Vellgard {

namespace {

template <class T>
void RemoveComponent(engine::GameObject& object) {
  if (auto* component = object.GetComponent<T>()) engine::DestroyImmediate(component);
}

engine::Ref<engine::GameObject> TakeFirst(std::vector<engine::Ref<engine::GameObject>>& pool) {
  // Entries destroyed with their scene read as null and are skipped.
  while (!pool.empty()) {
    auto first = pool.front();
    pool.erase(pool.begin());
    if (first) return first;
  }
  return nullptr;
}

}  // namespace

void TemporaryObjectManager::Set(PlayerController& controller) {
  DestroyAllTemporaryObjects();
  auto* finisher = gameObject().GetComponent<FrameFinisher>();
  if (finisher == nullptr) finisher = &gameObject().AddComponent<FrameFinisher>();
  frameFinisher_ = finisher;
  finisher->OnControllerSet(&controller);
}

engine::GameObject* TemporaryObjectManager::ActiveGroup(const std::string& groupKey) const {
  // A group destroyed with its scene keeps its key but reads as null, so CreateTemporaryObject
  // makes a new one and overwrites the entry.
  const auto* group = activeGroups_.Find(groupKey);
  return group != nullptr ? group->Get() : nullptr;
}

engine::GameObject& TemporaryObjectManager::CreateTemporaryObject(const std::string& groupKey,
                                                                  TEMPORARY_OBJECT_TYPE) {
  engine::GameObject* group = ActiveGroup(groupKey);
  if (group == nullptr) {
    group = &CreateGroup(groupKey);
    activeGroups_.Set(groupKey, group);
  }
  if (auto pooled = TakeFirst(pooledObjects_)) {
    pooled->transform().SetParent(&group->transform());
    pooled->SetActive(true);
    return *pooled;
  }
  return engine::GameObject::Create("Temporary Object", &group->transform());
}

engine::GameObject& TemporaryObjectManager::CreateGroup(const std::string& groupKey) {
  if (auto pooled = TakeFirst(pooledGroups_)) {
    // DestroyGroup finds the entry in activeGroups_ by this name, so a reused group has to take
    // the new key.
    pooled->SetName(groupKey);
    pooled->transform().SetParent(&transform());
    pooled->SetActive(true);
    return *pooled;
  }
  return engine::GameObject::Create(groupKey, &transform());
}

void TemporaryObjectManager::AddTemporaryObject(std::shared_ptr<ActionTemporaryObject> object) {
  actionTemporaryObjects_.push_back(std::move(object));
}

void TemporaryObjectManager::DestroyTemporaryObject(ActionTemporaryObject& object) {
  if (object.SimulationT) DestroyTempObject(object.SimulationT->gameObject());
  if (object.RenderT) DestroyTempObject(object.RenderT->gameObject());
  // Erasing may release the last reference to the object, so it is done last and nothing here
  // touches the object afterwards.
  std::erase_if(actionTemporaryObjects_, [&object](const auto& entry) { return entry.get() == &object; });
}

void TemporaryObjectManager::DestroyTempObject(engine::GameObject& object) {
  object.transform().SetLocalScale({1, 1, 1});
  RemoveComponent<CircleHitbox>(object);
  RemoveComponent<engine::SpriteRenderer>(object);
  RemoveComponent<engine::Light2D>(object);
  object.SetActive(false);
  engine::Transform* parent = object.transform().parent();
  // The count is taken before the object leaves, so 1 means it is the last child: of two objects,
  // the first return sees 2 and keeps the group, the second sees 1 and frees it. The manager's own
  // transform is excluded, or the manager would be pooled as a group.
  if (parent != nullptr && parent != &transform() && parent->childCount() == 1)
    DestroyGroup(parent->gameObject());
  object.transform().SetParent(&transform());
  pooledObjects_.emplace_back(&object);
}

void TemporaryObjectManager::DestroyGroup(engine::GameObject& group) {
  activeGroups_.Remove(group.name());
  group.SetActive(false);
  pooledGroups_.emplace_back(&group);
}

void TemporaryObjectManager::DestroyAllTemporaryObjects() {
  while (!actionTemporaryObjects_.empty()) {
    // This copy keeps the object alive while DestroyTemporaryObject erases its entry from the
    // list.
    auto last = actionTemporaryObjects_.back();
    DestroyTemporaryObject(*last);
  }
}

void TemporaryObjectManager::AddObjectToBeDisabled(std::shared_ptr<ActionTemporaryObject> object) {
  // Before Set has run there is no finisher, and the request is dropped.
  if (frameFinisher_) frameFinisher_->OnObjectScheduledForDisable(std::move(object));
}

void TemporaryObjectManager::StepFixedFrame() {
  for (const auto& object : actionTemporaryObjects_) {
    if (object->SimulationT && object->SimulationSourceT) {
      engine::Transform& simulation = *object->SimulationT;
      const engine::Quaternion rotation = object->SimulationSourceT->rotation();
      // The shift follows the source's own axes: (1, 0, 0) on a source turned 90 degrees about z
      // ends up at (0, 1, 0) from it.
      simulation.SetPosition(object->SimulationSourceT->position() + rotation * object->LocalShift);
      simulation.SetRotation(rotation);
    }
    if (object->RenderT && object->SimulationT) {
      // The old pose is saved before it is overwritten, since Interpolate blends between the two.
      object->PreviousPosition = object->Position;
      object->PreviousRotation = object->Rotation;
      object->Position = object->SimulationT->position();
      object->Rotation = object->SimulationT->rotation();
    }
  }
}

void TemporaryObjectManager::Interpolate(float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  for (const auto& object : actionTemporaryObjects_) {
    if (!object->RenderT) continue;
    object->RenderT->SetPosition(engine::Vector3::Lerp(object->PreviousPosition, object->Position, t));
    object->RenderT->SetRotation(engine::Quaternion::Slerp(object->PreviousRotation, object->Rotation, t));
  }
}

float TemporaryObjectManager::InterpolationFactor(double now, double latestFixedFrame, double frameDuration) {
  if (frameDuration <= 0) return 1.0F;
  // With frames of 0.02 s, the latest at 10.00 and now at 10.015, the result is 0.75. A zero
  // duration has already returned 1, the newest pose.
  return std::clamp(static_cast<float>((now - latestFixedFrame) / frameDuration), 0.0F, 1.0F);
}

void TemporaryObjectManager::FixedUpdate() {
  StepFixedFrame();
  latestFixedFrameTime_ = engine::Time::fixedTime();
}

void TemporaryObjectManager::LateUpdate() {
  auto* runtime = replication::Runtime::Current();
  const double frame = runtime != nullptr ? runtime->FrameDeltaTime() : engine::Time::fixedDeltaTime();
  Interpolate(InterpolationFactor(engine::Time::timeAsDouble(), latestFixedFrameTime_, frame));
}

}  // namespace Vellgard
