/*
 * Finds parameters and states by name hash, and keeps the clips one animator plays in place of a
 * shared controller's. Both searches return the first match in list order. Set keeps at most one
 * entry per slot and erases it on null, so Resolve can return a stored clip without a null check.
 */
#include "engine/animator_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/exception.h"

namespace engine {

int AnimatorController::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds, so hashes may be kept as constants.
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    // Where char is signed, a byte above 127 would otherwise sign-extend and change the upper bits
    // of the hash.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

int AnimatorController::FindParameter(int nameHash) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(int nameHash) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  if (!controller_) throw ArgumentNullException("Value cannot be null. (Parameter 'controller')");
}

void AnimatorOverrideController::Set(std::string_view slot, std::shared_ptr<const AnimationClip> clip) {
  auto it =
      std::find_if(overrides_.begin(), overrides_.end(), [&](const Override& o) { return o.slot == slot; });
  if (!clip) {
    if (it != overrides_.end()) overrides_.erase(it);
  } else if (it != overrides_.end()) {
    it->clip = std::move(clip);
  } else {
    overrides_.push_back({std::string(slot), std::move(clip)});
  }
}

void AnimatorOverrideController::Set(std::string_view slot, std::shared_ptr<const AnimationClip> clip,
                                     std::shared_ptr<const AnimationClip> mirroredClip, bool mirrored) {
  // If mirrored is asked for but mirroredClip is null, the normal clip is used; if that is null
  // too, the slot is cleared.
  Set(slot, mirrored && mirroredClip ? std::move(mirroredClip) : std::move(clip));
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::Get(std::string_view slot) const {
  for (const Override& o : overrides_) {
    if (o.slot == slot) return o.clip;
  }
  return nullptr;
}

// Needs a non-null original, whose name is the slot. The result refers to the list entry or to the
// argument, so it must be copied before a Set or before the argument goes away.
const std::shared_ptr<const AnimationClip>& AnimatorOverrideController::Resolve(
    const std::shared_ptr<const AnimationClip>& original) const {
  for (const Override& o : overrides_) {
    if (o.slot == original->name) return o.clip;
  }
  return original;
}

}  // namespace engine
