#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/post_process_profile.h"

namespace engine {

class Camera;

// Post-processing for the camera on the same object, or, when global, for every camera
// without a volume of its own.
class PostProcessVolume : public Behaviour {
 public:
  bool isGlobal = false;

  // The profile other volumes may share; changes show on all of them.
  const std::shared_ptr<PostProcessProfile>& sharedProfile() const { return profile_; }
  void SetSharedProfile(std::shared_ptr<PostProcessProfile> profile);

  // The effects the camera draws with; null when none applies.
  static const PostProcessProfile* For(const Camera& camera);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<PostProcessProfile> profile_ = std::make_shared<PostProcessProfile>();
};

}  // namespace engine
