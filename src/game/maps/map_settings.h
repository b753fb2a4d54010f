/*
 * Plain data that carries one map from the loaded content to the code that builds it, together
 * with the layer numbers all maps share. Picture sizes and collider radii are in world units, and
 * the parts held in std::optional are skipped when unset.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/vector2.h"
#include "game/maps/scene_ids.h"

namespace Vellgard {

// One map scene as the editor laid it out (content/maps.json).
struct MapSettings {
  struct Picture {
    std::string sprite;
    float size = 1.0F;  // world units across
    engine::Color color = engine::Color::White();
  };
  struct Obstacle {
    std::string sprite;
    engine::Vector2 position;
    // Radius of the collider. It is independent of size, the drawn width, so the picture may reach
    // beyond the area that collides.
    float radius = 1.0F;
    float size = 1.0F;
  };
  struct Decoration {
    std::string sprite;
    int count = 0;
  };
  struct Fog {
    Picture picture;
    float density = 0.0F;
    float horizontalSpeed = 0.0F;
    float verticalSpeed = 0.0F;
  };
  struct Light {
    engine::Vector2 position;
    engine::Color color = engine::Color::White();
    float radius = 3.0F;
    float intensity = 1.0F;
  };
  struct Serpent {
    engine::Vector2 position;
    float rotation = 0.0F;
    // Only the first map with a serpent supplies this number, since all maps share one serpent
    // template.
    int segments = 5;
  };
  struct Ship {
    // Two routes of four control points each.
    std::array<std::array<engine::Vector2, 4>, 2> routes;
    int oars = 6;
  };

  std::string name;
  SCENE_IDS sceneID = SCENE_IDS::Unset;
  float mapSize = 30.0F;
  bool drowningEnabled = false;
  bool burningEnabled = false;
  float cameraSize = 10.0F;
  engine::Color background = engine::Color::Black();
  Picture sea;
  Picture island;
  float islandRadius = 30.0F;
  bool islandFloods = false;
  std::vector<Obstacle> obstacles;
  std::vector<engine::Vector2> spawnPoints;
  std::vector<Decoration> decoration;
  std::optional<Fog> fog;
  float darkness = 0.0F;
  std::vector<Light> lights;
  std::optional<Serpent> serpent;
  std::optional<Ship> ship;
};

// The physics layers and drawing layers the maps use.
struct MapLayers {
  // Layer indices, not masks: users shift 1 by them, so 8 becomes the bit 256.
  int obstacle = 8;
  int island = 9;
  int collectable = 10;
  int player = 11;
  std::vector<std::string> sortingLayers;
};

}  // namespace Vellgard
