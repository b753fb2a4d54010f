/*
 * Holds the active scene, the kept scene and the builders by name, and switches scenes in two
 * steps. LoadScene only records a name; ApplyPendingLoad later tears down the old scene, runs the
 * builder and wakes what it made. Both steps work on the one SceneState.
 */
#include "engine/scene_manager.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/console.h"
#include "engine/detail/guarded.h"
#include "engine/detail/lifecycle.h"
#include "engine/game_object.h"

namespace engine {
namespace {

struct SceneState {
  std::unique_ptr<Scene> active = std::make_unique<Scene>("");
  std::unique_ptr<Scene> kept = std::make_unique<Scene>("KeptAcrossScenes");
  std::optional<std::string> pending;
};

SceneState& State() {
  static SceneState state;
  return state;
}
std::unordered_map<std::string, SceneManager::Builder>& Builders() {
  static std::unordered_map<std::string, SceneManager::Builder> builders;
  return builders;
}

void DestroyRoots(Scene& scene) {
  std::vector<Ref<GameObject>> roots;
  // Takes refs to all roots first, because destroying one may run code that destroys others; those
  // refs then give null and are skipped.
  for (GameObject* root : scene.GetRootGameObjects()) roots.emplace_back(*root);
  for (const auto& ref : roots) {
    if (GameObject* root = ref.Get()) detail::Lifecycle::DestroyNow(*root);
  }
}

}  // namespace

Event<Scene&> SceneManager::sceneLoaded;
Event<Scene&> SceneManager::sceneUnloaded;

void SceneManager::Register(std::string name, Builder builder) {
  Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) != 0; }

void SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Console::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  State().pending = name;
}

Scene& SceneManager::GetActiveScene() { return *State().active; }

Scene& SceneManager::KeptScene() { return *State().kept; }

// Drops a pending load as well, and fires no sceneUnloaded event.
void SceneManager::Reset() {
  State().pending.reset();
  State().active = std::make_unique<Scene>("");
  State().kept = std::make_unique<Scene>("KeptAcrossScenes");
}

void SceneManager::ApplyPendingLoad() {
  SceneState& state = State();
  if (!state.pending) return;
  // The request is cleared before any hook runs, so a LoadScene call from a hook or the builder
  // stays pending for the next ApplyPendingLoad.
  std::string name = *std::exchange(state.pending, std::nullopt);

  DestroyRoots(*state.active);
  detail::Guarded("sceneUnloaded", [&] { sceneUnloaded.Invoke(*state.active); });
  // Whatever the unload hooks made in the old scene goes with it.
  auto fresh = std::make_unique<Scene>(name);
  // The new scene is active before the old one is freed, so code run by the old scene's
  // destruction already gets the new one from GetActiveScene.
  std::unique_ptr<Scene> old = std::exchange(state.active, std::move(fresh));
  old.reset();

  detail::Lifecycle::Suspend();
  // LoadScene accepts only registered names and no builder is ever removed, so this lookup finds
  // one.
  detail::Guarded("scene " + name, [&] { Builders()[name](); });
  detail::Lifecycle::Resume();
  // The builder may have moved objects to the kept scene; they wake as well.
  std::vector<Ref<GameObject>> built;
  for (Scene* scene : {state.active.get(), state.kept.get()}) {
    for (GameObject* root : scene->GetRootGameObjects()) built.emplace_back(*root);
  }
  for (const auto& ref : built) {
    if (GameObject* root = ref.Get()) detail::Lifecycle::RefreshTree(*root);
  }
  detail::Guarded("sceneLoaded", [&] { sceneLoaded.Invoke(*state.active); });
}

void SceneManager::UnloadAll() {
  DestroyRoots(*State().active);
  DestroyRoots(*State().kept);
}

}  // namespace engine
