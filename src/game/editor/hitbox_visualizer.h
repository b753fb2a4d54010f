#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/vector2.h"

namespace Vellgard {

class BlueprintHitboxSettings;

// One drawn hit box of the visualiser.
struct EditorHitboxData {
  float Radius = 0.0f;
  engine::Vector2 VectorShift;
  engine::Ref<engine::GameObject> gameObject;
};

// Draws a blueprint action's hit boxes over a weapon while content is authored.
class HitboxVisualizer final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> weaponSpriteT;
  std::vector<engine::Ref<engine::GameObject>> pool;
  std::shared_ptr<BlueprintHitboxSettings> hitboxSettings;
  std::vector<EditorHitboxData> hitboxes;
  bool isEnabled = false;
  std::optional<std::string> output;
};

}  // namespace Vellgard
