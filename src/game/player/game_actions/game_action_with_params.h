#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/vector2.h"
#include "game/player/game_actions/game_action_enums.h"

namespace Vellgard {

// One action description of a compiled blueprint: a kind, frames relative to the
// blueprint's start and small parameter maps under the kind's keys. A map that a kind does
// not fill is empty.
class GameActionWithParams {
 public:
  using IntMap = std::map<std::int32_t, std::int32_t>;
  using FloatMap = std::map<std::int32_t, float>;
  using VectorMap = std::map<std::int32_t, engine::Vector2>;

  GameActionWithParams() = default;
  GameActionWithParams(std::int32_t blueprintID, GAME_ACTION_TYPE actionType, std::int32_t actionSubtype,
                       std::int32_t startFrame, std::int32_t endFrame, IntMap intParams = {},
                       FloatMap floatParams = {}, VectorMap vectorParams = {});

  std::int32_t BlueprintID() const { return blueprintID_; }
  void SetBlueprintID(std::int32_t v) { blueprintID_ = v; }
  std::int32_t ActionType() const { return actionType_; }
  void SetActionType(std::int32_t v) { actionType_ = v; }
  std::int32_t ActionSubtype() const { return actionSubtype_; }
  void SetActionSubtype(std::int32_t v) { actionSubtype_ = v; }
  std::int32_t StartFrame() const { return startFrame_; }
  void SetStartFrame(std::int32_t v) { startFrame_ = v; }
  std::int32_t EndFrame() const { return endFrame_; }
  void SetEndFrame(std::int32_t v) { endFrame_ = v; }
  const IntMap& IntParams() const { return intParams_; }
  const FloatMap& FloatParams() const { return floatParams_; }
  const VectorMap& VectorParams() const { return vectorParams_; }

  // One parameter. A missing key is a fault of the content: the caller gets nothing and an
  // error line names the key, the kind and the blueprint, so that only this action fails.
  std::optional<std::int32_t> GetIntParam(std::int32_t key) const;
  std::optional<float> GetFloatParam(std::int32_t key) const;
  std::optional<engine::Vector2> GetVectorParam(std::int32_t key) const;

  template <class Key>
  requires std::is_enum_v<Key> std::optional<std::int32_t> GetIntParam(Key key)
  const { return GetIntParam(static_cast<std::int32_t>(key)); }
  template <class Key>
  requires std::is_enum_v<Key> std::optional<float> GetFloatParam(Key key)
  const { return GetFloatParam(static_cast<std::int32_t>(key)); }
  template <class Key>
  requires std::is_enum_v<Key> std::optional<engine::Vector2> GetVectorParam(Key key)
  const { return GetVectorParam(static_cast<std::int32_t>(key)); }

 private:
  template <class Map>
  std::optional<typename Map::mapped_type> Lookup(const Map& map, std::int32_t key, const char* kind) const;

  std::int32_t blueprintID_ = 0;
  std::int32_t actionType_ = 0;
  std::int32_t actionSubtype_ = 0;
  std::int32_t startFrame_ = 0;
  std::int32_t endFrame_ = 0;
  IntMap intParams_;
  FloatMap floatParams_;
  VectorMap vectorParams_;
};

}  // namespace Vellgard
