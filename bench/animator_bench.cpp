/*
 * Measures what it costs to advance many animated rigs by one network frame. The benchmark first
 * writes clips and a controller as JSON into a temporary folder, then loads them through
 * AnimationAssets and builds rigs whose bones carry the names used in the clips. The timed loop
 * calls Update on each animator itself and never steps the engine, so rendering and other
 * components stay out of the figure.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation_assets.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace {

// The clip writer and the rig builder both count up to kBones, so each curve path has a bone to
// move.
constexpr int kRigs = 20;
constexpr int kBones = 15;

// A walk and an attack that move, turn and scale every bone, swap the head's sprite and fade
// the shadow, in a temporary content folder.
std::string WriteRigAnimations() {
  const auto root = std::filesystem::temp_directory_path() / "vellgard_animator_bench";
  std::filesystem::create_directories(root / "clips");
  std::filesystem::create_directories(root / "controllers");
  // Every moving curve has keys at the start, a third, half and the end of the clip: for a length
  // of 0.8 these are 0, 0.266667, 0.4 and 0.8.
  auto clip = [&](const std::string& name, float length, bool loop) {
    std::string curves;
    for (int b = 0; b < kBones; ++b) {
      const std::string path = "Bone" + std::to_string(b);
      for (const char* property : {"rotation", "position.x", "position.y", "scale.x"}) {
        if (!curves.empty()) curves += ",";
        curves += R"({"path": ")" + path + R"(", "property": ")" + property + R"(", "keys": [[0, 0], [)" +
                  std::to_string(length / 3) + ", 1], [" + std::to_string(length / 2) + ", -1], [" +
                  std::to_string(length) + ", 0]]}";
      }
    }
    // This curve and the next start with a comma, which relies on the loop above having written at
    // least one curve.
    curves += R"(, {"path": "Bone0", "property": "sprite", "keys": [[0, "head_a"], [)" +
              std::to_string(length / 2) + R"(, "head_b"]]})";
    curves += R"(, {"path": "Bone1", "property": "color.a", "keys": [[0, 1], [)" + std::to_string(length) +
              ", 0.5]]}";
    std::ofstream(root / "clips" / (name + ".json"))
        << R"({"length": )" << length << R"(, "loop": )" << (loop ? "true" : "false") << R"(, "curves": [)"
        << curves << "]}";
  };
  clip("Walk", 0.8f, true);
  clip("BasicAttack", 0.5f, false);
  // Attack goes back to Walk at exit time 1, when its clip has played through once. The temporary
  // stream closes with the statement, so the file is complete before it is loaded.
  std::ofstream(root / "controllers" / "Rig.json") << R"({
    "parameters": [{"name": "Attack1", "type": "bool"}, {"name": "IsMoving", "type": "float"}],
    "defaultState": "Walk",
    "states": [
      {"name": "Walk", "clip": "Walk"},
      {"name": "Attack", "clip": "BasicAttack", "transitions": [{"to": "Walk", "exitTime": 1}]}],
    "anyState": [{"to": "Attack", "conditions": [{"parameter": "Attack1", "mode": "true"}], "canTransitionToSelf": true}]
  })";
  return root.string();
}

// 20 rigs of 15 bones stepped by one network frame each, as the match does per fixed frame;
// every rig attacks now and then.
void BM_Animator20RigsOf15Bones(benchmark::State& state) {
  engine::Engine engine;
  engine::Sprite::SetArtFolder(std::string(VELLGARD_SOURCE_DIR) + "/content/art");
  // Any sprite name gives the same 8 by 8 piece of "panel", so head_a and head_b need no pictures
  // of their own.
  engine::AnimationAssets assets(WriteRigAnimations(), [](std::string_view name) {
    return engine::Sprite::Create(std::string(name), "panel", {0, 0, 8, 8}, {0.5f, 0.5f});
  });
  const auto controller = assets.Controller("Rig");
  std::vector<engine::Animator*> animators;
  for (int r = 0; r < kRigs; ++r) {
    engine::GameObject& rig = engine::GameObject::Create("Rig");
    for (int b = 0; b < kBones; ++b) {
      engine::GameObject& bone = engine::GameObject::Create("Bone" + std::to_string(b), &rig.transform());
      bone.AddComponent<engine::SpriteRenderer>();
    }
    auto& animator = rig.AddComponent<engine::Animator>();
    animator.SetUpdateMode(engine::Animator::UpdateMode::Manual);
    animator.SetController(controller);
    animators.push_back(&animator);
  }
  int frame = 0;
  for (auto _ : state) {
    for (std::size_t r = 0; r < animators.size(); ++r) {
      engine::Animator& a = *animators[r];
      // Adding r staggers the attacks: rig 0 starts on frames 0 and 45, rig 19 on frames 26 and
      // 71.
      if ((frame + static_cast<int>(r)) % 45 == 0) a.SetBool("Attack1", true);
      a.Update(1.0f / 30);
      // Cleared after a single update, because the any-state transition may re-enter Attack and
      // would restart it on each frame while the flag is set.
      a.SetBool("Attack1", false);
    }
    ++frame;
  }
}
BENCHMARK(BM_Animator20RigsOf15Bones)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
