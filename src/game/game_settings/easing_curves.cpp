/*
 * Turns one named entry of a JSON file into an animation curve. Get picks the file in the content
 * folder and hands over to Read, which parses it anew on each call, keeps no cache and checks
 * every key before building the curve.
 */
#include "game/game_settings/easing_curves.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_settings/content_library.h"
#include "game/game_settings/content_reader.h"

namespace Vellgard {

ui::AnimationCurve EasingCurves::Get(std::string_view name) {
  return Read(ContentLibrary::Folder() / CURVES_FILE, name);
}

ui::AnimationCurve EasingCurves::Read(const std::filesystem::path& file, std::string_view name) {
  const std::string where = file.string() + ": curve \"" + std::string(name) + "\"";
  std::ifstream in(file);
  // A file that does not open leaves this text empty; parsing empty text fails, so it ends in the
  // same ContentException as malformed JSON.
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentException(file.string() + ": " + e.what());
  }
  if (!json.is_object() || !json.contains("curves") || !json["curves"].contains(std::string(name))) {
    throw ContentException(where + ": missing");
  }
  const auto& keys = json["curves"][std::string(name)]["keys"];
  if (!keys.is_array() || keys.empty()) throw ContentException(where + ": field \"keys\": at least one key");
  std::vector<ui::Keyframe> frames;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto& key = keys[i];
    if (!key.is_array() || key.size() != 4 ||
        !std::all_of(key.begin(), key.end(), [](const auto& v) { return v.is_number(); })) {
      throw ContentException(where + ": field \"keys[" + std::to_string(i) + "]\": four numbers");
    }
    frames.push_back({key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>()});
    // Times must rise strictly: 0, 0.5, 0.5 is refused at keys[2].
    if (i > 0 && frames[i].time <= frames[i - 1].time) {
      throw ContentException(where + ": field \"keys[" + std::to_string(i) + "]\": times must increase");
    }
  }
  return ui::AnimationCurve(std::move(frames));
}

}  // namespace Vellgard
