/*
 * Loads the shipped animation clips and controllers through the engine's asset loader and expects
 * none of them to throw. Names are taken from the files on disk, so new content is covered without
 * editing the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation_assets.h"
#include "engine/engine.h"
#include "engine/sprite.h"

namespace engine {
namespace {

// Every clip and controller the game ships loads: the content follows the file format.
TEST(ContentAnimations, EveryClipAndControllerLoads) {
  Engine engine;
  const std::string root = std::string(VELLGARD_SOURCE_DIR) + "/content/animations";
  Sprite::SetArtFolder(std::string(VELLGARD_SOURCE_DIR) + "/content/art");
  AnimationAssets assets(root);
  int loaded = 0;
  for (const char* kind : {"clips", "controllers"}) {
    // A missing folder is skipped, so the final check on `loaded` is what keeps the test from
    // passing with nothing read.
    if (!std::filesystem::exists(root + "/" + kind)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/" + kind)) {
      const std::string name = entry.path().stem().string();
      // A failed load is reported with its name and the loop goes on, so the art folder below is
      // still set back for later tests.
      EXPECT_NO_THROW(kind == std::string("clips") ? (void)assets.Clip(name) : (void)assets.Controller(name))
          << name;
      ++loaded;
    }
  }
  Sprite::SetArtFolder("content/art");
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace engine
