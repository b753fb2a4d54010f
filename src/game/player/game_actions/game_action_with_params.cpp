/*
 * Stores one action description and answers its parameter queries. The three typed getters differ
 * only in the map they pass on; a single template does the search and reports a missing key, so
 * the result and the error text stay alike for all types.
 */
#include "game/player/game_actions/game_action_with_params.h"

#include <string>
#include <utility>

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"

namespace Vellgard {

GameActionWithParams::GameActionWithParams(std::int32_t blueprintID, GAME_ACTION_TYPE actionType,
                                           std::int32_t actionSubtype, std::int32_t startFrame,
                                           std::int32_t endFrame, IntMap intParams, FloatMap floatParams,
                                           VectorMap vectorParams)
    : blueprintID_(blueprintID),
      actionType_(static_cast<std::int32_t>(actionType)),
      actionSubtype_(actionSubtype),
      startFrame_(startFrame),
      endFrame_(endFrame),
      intParams_(std::move(intParams)),
      floatParams_(std::move(floatParams)),
      vectorParams_(std::move(vectorParams)) {}

// Being a template defined here, it can be used by the getters below because they instantiate it
// in the same source file. It returns a copy of the value, and an absent key stays distinct from a
// stored 0, which comes back as a filled optional.
template <class Map>
std::optional<typename Map::mapped_type> GameActionWithParams::Lookup(const Map& map, std::int32_t key,
                                                                      const char* kind) const {
  auto it = map.find(key);
  if (it != map.end()) return it->second;
  Log::Error(std::string("Missing ") + kind + " parameter " + std::to_string(key) + " in action " +
                 EnumExt::NameOf(static_cast<GAME_ACTION_TYPE>(actionType_)) + " of blueprint " +
                 std::to_string(blueprintID_),
             LogCategory::BLUEPRINTS);
  return std::nullopt;
}

std::optional<std::int32_t> GameActionWithParams::GetIntParam(std::int32_t key) const {
  return Lookup(intParams_, key, "int");
}

std::optional<float> GameActionWithParams::GetFloatParam(std::int32_t key) const {
  return Lookup(floatParams_, key, "float");
}

std::optional<engine::Vector2> GameActionWithParams::GetVectorParam(std::int32_t key) const {
  return Lookup(vectorParams_, key, "vector");
}

}  // namespace Vellgard
