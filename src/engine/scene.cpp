#include "engine/scene.h"

#include "engine/game_object.h"

namespace engine {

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
