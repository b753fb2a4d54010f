/*
 * Sets the scale of severities that the filters compare as integers, and gives each named level
 * its text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// Lower is more severe. Any integer is a level; the named ones are spaced out.
enum class LogLevel : int32_t {
  NONE = 0,
  FATAL = 1,
  ERROR = 1000,
  WARN = 2000,
  MONITOR = 3000,
  INFO = 4000,
  DETAIL = 5000,
  DEBUG = 6000,
  TRACE = 7000,
  // As a limit, this admits levels up to 10000.
  ALL = 10000,
};

template <>
struct EnumNameTable<LogLevel> {
  static constexpr std::string_view kTypeName = "LogLevel";
  // Kept in rising order, because LEP_ConsoleLog::GetLevel stops at the first value at or above
  // the one it looks for.
  static constexpr std::array<std::pair<std::string_view, LogLevel>, 10> kNames = {{
      {"NONE", LogLevel::NONE},
      {"FATAL", LogLevel::FATAL},
      {"ERROR", LogLevel::ERROR},
      {"WARN", LogLevel::WARN},
      {"MONITOR", LogLevel::MONITOR},
      {"INFO", LogLevel::INFO},
      {"DETAIL", LogLevel::DETAIL},
      {"DEBUG", LogLevel::DEBUG},
      {"TRACE", LogLevel::TRACE},
      {"ALL", LogLevel::ALL},
  }};
};

}  // namespace Vellgard
