#pragma once

#include <filesystem>
#include <memory>

#include "game/maps/map_registry.h"

namespace Vellgard {

// The three map scenes, built from content/maps.json and registered by their names.
class MapScenes {
 public:
  // Registers a builder per map; the game server's scene load then builds it.
  static void Register(const std::filesystem::path& contentFolder);
  static void Register(std::shared_ptr<const MapRegistry::Maps> maps);
  // Makes the objects of one map in the active scene.
  static void Build(const MapSettings& map, const MapLayers& layers);
};

}  // namespace Vellgard
