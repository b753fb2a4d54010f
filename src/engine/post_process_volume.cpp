/*
 * Picks the post-processing profile for a camera from the volumes on its own object, then from the
 * enabled global ones.
 */
#include "engine/post_process_volume.h"

#include "engine/camera.h"
#include "engine/detail/enabled_registry.h"

namespace engine {

using Volumes = detail::EnabledRegistry<PostProcessVolume>;

void PostProcessVolume::SetSharedProfile(std::shared_ptr<PostProcessProfile> profile) {
  // Null is replaced by a fresh profile with no active effects, so profile_ always points to one.
  profile_ = profile != nullptr ? std::move(profile) : std::make_shared<PostProcessProfile>();
}

const PostProcessProfile* PostProcessVolume::For(const Camera& camera) {
  // An enabled volume on the camera's object wins even if none of its effects are active. The
  // returned pointer does not keep the profile alive.
  for (auto* own : camera.GetComponents<PostProcessVolume>()) {
    if (own->isActiveAndEnabled()) return own->profile_.get();
  }
  for (PostProcessVolume* v : Volumes::Live()) {
    if (v->isGlobal) return v->profile_.get();
  }
  return nullptr;
}

void PostProcessVolume::OnEnable() { Volumes::Add(this); }
void PostProcessVolume::OnDisable() { Volumes::Remove(this); }

}  // namespace engine
