/*
 * Owns a scene's root objects, frees them from last to first, and lists the roots that are not yet
 * marked destroyed.
 */
#include "engine/scene.h"

#include <utility>

#include "engine/game_object.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& root : roots_) {
    if (!root->IsDestroyed()) roots.push_back(root.get());
  }
  return roots;
}

}  // namespace engine
