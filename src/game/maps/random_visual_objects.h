#pragma once

#include <random>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/maps/random_visual_object.h"

namespace Vellgard {

// Scatters decoration sprites around the player spawn points when the map starts.
class RandomVisualObjects final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> visualObjectTemplate;
  std::vector<RandomVisualObject> objects;

  // Each entry's Count copies of the template near uniformly drawn spawn points.
  void Generate(const std::vector<engine::Ref<engine::Transform>>& spawnPoints);
  // Makes the scattering repeatable (screenshots, tests).
  void Seed(std::uint32_t seed) { random_.seed(seed); }

 private:
  float Range(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

  std::mt19937 random_{std::random_device{}()};
};

}  // namespace Vellgard
