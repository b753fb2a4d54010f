#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/scene.h"

namespace engine {

class GameObject;
class Engine;

// Scenes by name. A load takes effect at the end of the frame: every object of the
// active scene is destroyed, the scene-unloaded event fires, the new scene is built by its
// builder (the objects it makes wake up once it has finished), becomes active, and the
// scene-loaded event fires. Objects kept across scenes live in a scene of their own.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Registers (or replaces) the builder of a scene; it makes the scene's objects with
  // GameObject::Create while the new scene is active.
  static void Register(std::string name, Builder builder);
  static bool IsRegistered(const std::string& name);
  // An unknown name is an error on the console and changes nothing; the last request of
  // a frame wins.
  static void LoadScene(const std::string& name);
  static Scene& GetActiveScene();
  static const std::string& ActiveSceneName() { return GetActiveScene().name(); }
  // The scene of the objects kept across scene loads.
  static Scene& KeptScene();

  static Event<Scene&> sceneLoaded;
  static Event<Scene&> sceneUnloaded;

 private:
  friend class Engine;
  friend class detail::Lifecycle;
  // Starts a fresh world: an empty active scene named "" and an empty kept scene.
  static void Reset();
  static void ApplyPendingLoad();
  // Destroys every object of every scene (with their hooks).
  static void UnloadAll();
};

}  // namespace engine
