/*
 * Names the subjects a log line can be filed under and pairs each with its text for lookups by
 * name. The numbers double as indexes into the limit table of LEP_FilterByCategory, and that
 * filter walks kNames to set a limit on every named category, so the enum and the name table must
 * be kept in step.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// UNSPEC: the caller gave none (the logger's default applies). NONE: no category, not printed.
enum class LogCategory : int32_t {
  UNSPEC = 0,
  NONE = 1,
  ANIMATION = 2,
  PHYSICS = 3,
  NETWORK = 4,
  AI = 5,
  NETWORK_GS = 6,
  NETWORK_DATA = 7,
  INVENTORY = 8,
  DATA_CACHE = 9,
  BLUEPRINTS = 10,
  PLAYER_CONTROLLER = 11,
  UI = 12,
  RENDERING = 13,
  MASTER_SERVER = 14,
  SYSTEM = 15,
  INPUT = 16,
  ASSET_DATA = 17,
  SCENES = 18,
  LOCAL_DATA = 19,
  DEBUG = 20,
  ADMIN = 21,
  CHARACTER = 22,
  BOSS = 23,
  TESTING = 24,
  // The numbers skip from 24 to 30. Values 25 to 29 have no name, so a walk over kNames gives them
  // no limit.
  BUILD = 30,
  STATUS_EFFECTS = 31,
  FRAME_SUMMARY = 32,
  HIGH_LEVEL = 33,
};

template <>
struct EnumNameTable<LogCategory> {
  static constexpr std::string_view kTypeName = "LogCategory";
  // The size is written by hand: 25 names for 0 to 24 plus 4 for 30 to 33 make 29. A size larger
  // than the list would leave trailing pairs with an empty name and UNSPEC.
  static constexpr std::array<std::pair<std::string_view, LogCategory>, 29> kNames = {{
      {"UNSPEC", LogCategory::UNSPEC},
      {"NONE", LogCategory::NONE},
      {"ANIMATION", LogCategory::ANIMATION},
      {"PHYSICS", LogCategory::PHYSICS},
      {"NETWORK", LogCategory::NETWORK},
      {"AI", LogCategory::AI},
      {"NETWORK_GS", LogCategory::NETWORK_GS},
      {"NETWORK_DATA", LogCategory::NETWORK_DATA},
      {"INVENTORY", LogCategory::INVENTORY},
      {"DATA_CACHE", LogCategory::DATA_CACHE},
      {"BLUEPRINTS", LogCategory::BLUEPRINTS},
      {"PLAYER_CONTROLLER", LogCategory::PLAYER_CONTROLLER},
      {"UI", LogCategory::UI},
      {"RENDERING", LogCategory::RENDERING},
      {"MASTER_SERVER", LogCategory::MASTER_SERVER},
      {"SYSTEM", LogCategory::SYSTEM},
      {"INPUT", LogCategory::INPUT},
      {"ASSET_DATA", LogCategory::ASSET_DATA},
      {"SCENES", LogCategory::SCENES},
      {"LOCAL_DATA", LogCategory::LOCAL_DATA},
      {"DEBUG", LogCategory::DEBUG},
      {"ADMIN", LogCategory::ADMIN},
      {"CHARACTER", LogCategory::CHARACTER},
      {"BOSS", LogCategory::BOSS},
      {"TESTING", LogCategory::TESTING},
      {"BUILD", LogCategory::BUILD},
      {"STATUS_EFFECTS", LogCategory::STATUS_EFFECTS},
      {"FRAME_SUMMARY", LogCategory::FRAME_SUMMARY},
      {"HIGH_LEVEL", LogCategory::HIGH_LEVEL},
  }};
};

}  // namespace Vellgard
