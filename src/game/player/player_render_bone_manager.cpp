/*
 * Reads, edits and rebinds the bone list of the renderer on the same object. showBones copies the
 * list out and writeBones puts it back, while overrideBonesWith swaps bones for those of the same
 * name in another hierarchy. Bones are paired by place, so both writing paths keep the list's
 * length.
 */
#include "game/player/player_render_bone_manager.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "engine/console.h"
#include "tessel/utils/ordered_map.h"

namespace Vellgard {

IBoneArray* BoneManager::Renderer() {
  // The first component that implements IBoneArray wins, in component order.
  for (std::size_t i = 0; i < gameObject().componentCount(); ++i) {
    if (auto* renderer = dynamic_cast<IBoneArray*>(&gameObject().GetComponentAt(i))) return renderer;
  }
  return nullptr;
}

void BoneManager::showBones() {
  if (IBoneArray* renderer = Renderer()) bones = renderer->Bones();
}

void BoneManager::writeBones() {
  IBoneArray* renderer = Renderer();
  if (renderer == nullptr) return;
  // An empty list means nothing was loaded yet; taking the renderer's own bones makes the write
  // change nothing instead of failing the length test.
  if (bones.empty()) bones = renderer->Bones();
  if (renderer->Bones().size() != bones.size()) {
    engine::Console::Error("Bone Array Lenghth Mismatch");
    return;
  }
  renderer->SetBones(bones);
}

void BoneManager::overrideBonesWith() {
  IBoneArray* renderer = Renderer();
  if (renderer != nullptr && transformHierarchyToReplaceBonesWith) {
    overrideBonesWith(*transformHierarchyToReplaceBonesWith, *renderer);
  }
}

void BoneManager::overrideBonesWith(engine::Transform& hierarchy, IBoneArray& renderer) {
  Tessel::Utils::OrderedMap<std::string, engine::Ref<engine::Transform>> byName;
  std::function<void(engine::Transform&)> collect = [&](engine::Transform& t) {
    // Parents are added before their children and the first of two equal names stays, so the match
    // nearer the start of the walk is used.
    byName.TryAdd(t.gameObject().name(), engine::Ref<engine::Transform>(t));
    for (std::size_t i = 0; i < t.childCount(); ++i) collect(t.GetChild(i));
  };
  collect(hierarchy);
  std::vector<engine::Ref<engine::Transform>> rebound = renderer.Bones();
  for (auto& bone : rebound) {
    // Empty or unmatched entries keep their place, because removing one would shift the bones
    // after it.
    if (!bone) continue;
    if (const auto* match = byName.Find(bone->gameObject().name())) bone = *match;
  }
  renderer.SetBones(std::move(rebound));
}

// Orders names without regard to case, then by length: "Arm" against "arm2" agrees for three
// letters and gives 3 - 4 = -1.
int CompareTransformNames::Compare(const engine::Transform& a, const engine::Transform& b) const {
  const std::string& x = a.gameObject().name();
  const std::string& y = b.gameObject().name();
  // Goes through unsigned char because tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char c) { return static_cast<unsigned char>(std::tolower(c)); };
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    const int d = lower(static_cast<unsigned char>(x[i])) - lower(static_cast<unsigned char>(y[i]));
    if (d != 0) return d;
  }
  return static_cast<int>(x.size()) - static_cast<int>(y.size());
}

}  // namespace Vellgard
