#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation_clip.h"
#include "engine/animator_controller.h"

namespace engine {

// Clips and controllers read by name from <folder>/clips/<name>.json and
// <folder>/controllers/<name>.json (the format is in content/README.md), each read
// once and shared. A file that is missing, does not parse or names something that does not
// exist fails with one exception whose message names the file, the entry and the field
// (IOException for a missing file, FormatException for its content).
class AnimationAssets {
 public:
  // Finds a sprite by name for sprite curves; a placeholder or null is a missing one.
  using SpriteResolver = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;

  // Without a resolver, sprites are whole pictures (Sprite::Load).
  explicit AnimationAssets(std::string folder = "content/animations", SpriteResolver sprites = nullptr);

  std::shared_ptr<const AnimationClip> Clip(std::string_view name);
  std::shared_ptr<const AnimatorController> Controller(std::string_view name);

  const std::string& folder() const { return folder_; }

 private:
  std::string PathOf(std::string_view kind, std::string_view name) const;

  std::string folder_;
  SpriteResolver sprites_;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine
