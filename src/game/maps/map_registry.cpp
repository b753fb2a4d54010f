/*
 * Loads the map file into a Maps object that callers receive as const. Load reads and parses the
 * whole text, then takes the layers, the sorting layer names and the maps in turn through a
 * ContentReader. ReadMap builds one map and uses Point and ReadPicture for the shapes that recur.
 * Bad content is reported through Fail, and the code after a Fail call counts on it not returning.
 */
#include "game/maps/map_registry.h"

#include <fstream>
#include <sstream>

#include "game/game_settings/content_reader.h"

namespace Vellgard {
namespace {

engine::Vector2 Point(ContentReader& r, std::string_view key) {
  engine::Vector2 p;
  // Counts the values seen: [4] leaves 1 and an empty array leaves 0, and both fail after the
  // loop. A third value already fails inside it.
  std::size_t n = 0;
  r.ValueArray(key, [&](const nlohmann::json& v, std::size_t i) {
    if (!v.is_number() || i > 1) r.Fail(key, "expected two numbers");
    (i == 0 ? p.x : p.y) = v.get<float>();
    n = i + 1;
  });
  if (n != 2) r.Fail(key, "expected two numbers");
  return p;
}

MapSettings::Picture ReadPicture(ContentReader& r) {
  MapSettings::Picture p;
  p.sprite = r.Name("sprite");
  p.size = r.Float("size", 1.0F, 0.01F, 1000.0F);
  p.color = r.Color("color", engine::Color::White());
  return p;
}

MapSettings ReadMap(ContentReader& r) {
  MapSettings m;
  m.name = r.String("name", std::nullopt);
  // From here the entry goes by the map's name instead of the index that Load gave it.
  r.SetEntry("map " + m.name);
  m.sceneID = r.Enum<SCENE_IDS>("sceneID", std::nullopt);
  m.mapSize = r.Float("mapSize", 30.0F, 1.0F, 500.0F);
  m.drowningEnabled = r.Bool("drowningEnabled", false);
  m.burningEnabled = r.Bool("burningEnabled", false);
  m.cameraSize = r.Float("cameraSize", 10.0F, 1.0F, 100.0F);
  m.background = r.Color("background", engine::Color::Black());
  // Object returns false when the key is absent, which is how a required part is told from an
  // optional one; the fog, serpent and ship below ignore the result.
  if (!r.Object("sea", [&](ContentReader& o) { m.sea = ReadPicture(o); })) r.Fail("sea", "is required");
  if (!r.Object("island", [&](ContentReader& o) {
        m.island = ReadPicture(o);
        m.islandRadius = o.Float("radius", std::nullopt, 0.1F, 500.0F);
        m.islandFloods = o.Bool("floods", false);
      })) {
    r.Fail("island", "is required");
  }
  r.Array("obstacles", [&](ContentReader& o, std::size_t) {
    MapSettings::Obstacle ob;
    ob.sprite = o.Name("sprite");
    ob.position = Point(o, "position");
    ob.radius = o.Float("radius", std::nullopt, 0.01F, 100.0F);
    ob.size = o.Float("size", 1.0F, 0.01F, 100.0F);
    m.obstacles.push_back(ob);
  });
  r.ValueArray("spawnPoints", [&](const nlohmann::json& v, std::size_t) {
    // The array and its size are tested before v[0] and v[1] are touched; the order of the
    // conditions matters.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
      r.Fail("spawnPoints", "expected points of two numbers");
    }
    m.spawnPoints.push_back({v[0].get<float>(), v[1].get<float>()});
  });
  if (m.spawnPoints.empty()) r.Fail("spawnPoints", "needs at least one point");
  r.Array("decoration", [&](ContentReader& o, std::size_t) {
    m.decoration.push_back({o.Name("sprite"), o.Int("count", std::nullopt, 0, 1000)});
  });
  // A map without fog leaves m.fog as it was. The value is filled in locally and assigned at the
  // end, so m.fog is not set half-read.
  r.Object("fog", [&](ContentReader& o) {
    MapSettings::Fog fog;
    fog.picture = ReadPicture(o);
    fog.density = o.Float("density", std::nullopt, 0.0F, 1.0F);
    fog.horizontalSpeed = o.Float("horizontalSpeed", 0.0F);
    fog.verticalSpeed = o.Float("verticalSpeed", 0.0F);
    m.fog = fog;
  });
  m.darkness = r.Float("darkness", 0.0F, 0.0F, 1.0F);
  r.Array("lights", [&](ContentReader& o, std::size_t) {
    MapSettings::Light light;
    light.position = Point(o, "position");
    light.color = o.Color("color", engine::Color::White());
    light.radius = o.Float("radius", 3.0F, 0.1F, 100.0F);
    light.intensity = o.Float("intensity", 1.0F, 0.0F, 10.0F);
    m.lights.push_back(light);
  });
  r.Object("serpent", [&](ContentReader& o) {
    MapSettings::Serpent s;
    s.position = Point(o, "position");
    s.rotation = o.Float("rotation", 0.0F, -360.0F, 360.0F);
    s.segments = o.Int("segments", 5, 1, 20);
    m.serpent = s;
  });
  r.Object("ship", [&](ContentReader& o) {
    MapSettings::Ship s;
    std::size_t routes = 0;
    o.ValueArray("routes", [&](const nlohmann::json& route, std::size_t i) {
      // The index is tested here because s.routes has room for two routes; a third must fail
      // before the loop below writes to it.
      if (i > 1 || !route.is_array() || route.size() != 4)
        o.Fail("routes", "expected two routes of four points");
      for (std::size_t k = 0; k < 4; ++k) {
        const auto& p = route[k];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
          o.Fail("routes", "expected points of two numbers");
        }
        s.routes[i][k] = {p[0].get<float>(), p[1].get<float>()};
      }
      // Holds the number of routes read. A file with one route ends at 1 and fails the check after
      // the loop, which the test inside cannot catch.
      routes = i + 1;
    });
    if (routes != 2) o.Fail("routes", "expected two routes of four points");
    s.oars = o.Int("oars", 6, 0, 40);
    m.ship = s;
  });
  return m;
}

}  // namespace

// A linear search in file order, so the first of two maps with the same name wins. The pointer
// leads into this object's own list and is valid only while the Maps object lives; an unknown name
// gives null.
const MapSettings* MapRegistry::Maps::Find(const std::string& name) const {
  for (const auto& m : maps) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

std::shared_ptr<const MapRegistry::Maps> MapRegistry::Load(const std::filesystem::path& folder) {
  // Messages carry just the last folder name and the file name, so a folder "data/content" is
  // shown as "content/" and the file, without the full path.
  const std::string label = (folder.filename() / MAPS_FILE).generic_string();
  // Binary mode passes the bytes to the parser without line-ending changes.
  std::ifstream in(folder / MAPS_FILE, std::ios::binary);
  if (!in) throw ContentException(label + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    // Rethrown as ContentException, so a syntax error reaches the caller as the same type as an
    // unreadable file, with the parser's own message kept.
    throw ContentException(label + ": does not parse: " + e.what());
  }
  // Valid JSON may still be an array or a plain value, which has no keys to read.
  if (!json.is_object()) throw ContentException(label + ": expected an object");
  auto maps = std::make_shared<Maps>();
  ContentReader top(label, "file", json);
  if (!top.Object("layers", [&](ContentReader& l) {
        maps->layers.obstacle = l.Int("obstacle", std::nullopt, 0, 31);
        maps->layers.island = l.Int("island", std::nullopt, 0, 31);
        maps->layers.collectable = l.Int("collectable", std::nullopt, 0, 31);
        maps->layers.player = l.Int("player", std::nullopt, 0, 31);
      })) {
    top.Fail("layers", "is required");
  }
  top.ValueArray("sortingLayers", [&](const nlohmann::json& v, std::size_t) {
    if (!v.is_string()) top.Fail("sortingLayers", "expected names");
    maps->layers.sortingLayers.push_back(v.get<std::string>());
  });
  top.Array("maps", [&](ContentReader& entry, std::size_t i) {
    // The map's name is not known yet, so the entry goes by its position, counted from the index
    // the reader passes, until ReadMap replaces it.
    entry.SetEntry("map #" + std::to_string(i));
    maps->maps.push_back(ReadMap(entry));
  });
  top.Done();
  return maps;
}

}  // namespace Vellgard
