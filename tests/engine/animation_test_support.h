/*
 * Gives each animation test its own temporary folder of JSON clips and controllers. The
 * constructor starts it empty, tests write files into it through Clip and Controller, Assets makes
 * a loader over the same folder, and the destructor deletes everything.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation_assets.h"
#include "engine/sprite.h"

namespace engine_test {

// A content folder of clips and controllers of the test's own, removed afterwards.
class AnimationFolder {
 public:
  AnimationFolder() {
    // Null outside a running test, so the folder must be made inside one, as fixture members and
    // locals are.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have slashes in their names, which would nest folders:
    // "Cases/AnimatorTiming" becomes "Cases_AnimatorTiming".
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    root_ = std::filesystem::path(testing::TempDir()) / ("animations_" + name);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "clips");
    std::filesystem::create_directories(root_ / "controllers");
  }
  ~AnimationFolder() { std::filesystem::remove_all(root_); }

  void Clip(const std::string& name, const std::string& json) const { Write("clips", name, json); }
  void Controller(const std::string& name, const std::string& json) const {
    Write("controllers", name, json);
  }
  std::string Path() const { return root_.string(); }
  std::string ClipPath(const std::string& name) const {
    return (root_ / "clips" / (name + ".json")).string();
  }
  std::string ControllerPath(const std::string& name) const {
    return (root_ / "controllers" / (name + ".json")).string();
  }

  // Sprites named "head_*" exist (regions of a test picture); others do not.
  engine::AnimationAssets Assets() const {
    return engine::AnimationAssets(
        Path(), [](std::string_view name) -> std::shared_ptr<const engine::Sprite> {
          if (!name.starts_with("head_")) return nullptr;
          return engine::Sprite::Create(std::string(name), "halves", {0, 0, 8, 8}, {0.5f, 0.5f});
        });
  }

 private:
  void Write(const std::string& kind, const std::string& name, const std::string& json) const {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // loader reads it.
    std::ofstream(root_ / kind / (name + ".json")) << json;
  }

  std::filesystem::path root_;
};

}  // namespace engine_test
