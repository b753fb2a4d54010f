#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/maps/map_settings.h"

namespace Vellgard {

// The map scenes of content/maps.json.
class MapRegistry {
 public:
  static constexpr const char* MAPS_FILE = "maps.json";

  struct Maps {
    MapLayers layers;
    std::vector<MapSettings> maps;
    const MapSettings* Find(const std::string& name) const;
  };

  // Throws ContentException naming the file, the entry and the field.
  static std::shared_ptr<const Maps> Load(const std::filesystem::path& folder);
};

}  // namespace Vellgard
