#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/slog/lep_filter_base.h"

namespace Vellgard {

// Lets an entry through when it is ERROR or more severe, when its category has no limit,
// or when the category's limit is at least the entry's level. Every category starts at ALL.
class LEP_FilterByCategory : public LEP_FilterBase {
 public:
  explicit LEP_FilterByCategory(std::string passToProcessorName, std::string key = "LEP_FilterByCategory")
      : LEP_FilterBase(std::move(passToProcessorName)), key_(std::move(key)) {}

  const std::string& Key() const { return key_; }

  void SetFilter(bool acceptAll);
  void SetFilter(LogLevel acceptAllCategoriesUpToThisLogLevel);
  void SetFilter(LogCategory category, LogLevel logLevel);
  void SetFilter(LogCategory category, bool value);

  // The category's limit, or nothing when it has none.
  std::optional<LogLevel> Limit(LogCategory category) const;

 protected:
  void DoInit(Logger& logger) override;
  bool ProcessIt(Logger& logger, const LogEntry& entry) override;

 private:
  // Categories are small dense numbers: the map is a table indexed by value.
  static constexpr size_t kSlots = 64;

  std::string key_;
  std::array<std::optional<LogLevel>, kSlots> filter_{};
};

}  // namespace Vellgard
