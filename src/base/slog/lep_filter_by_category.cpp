/*
 * Decides by category and level whether an entry goes on. The setters all end in one that writes a
 * single slot of the limit table, and ProcessIt reads that slot.
 */
#include "base/slog/lep_filter_by_category.h"

namespace Vellgard {
namespace {

std::optional<size_t> SlotOf(LogCategory category, size_t slots) {
  auto value = static_cast<int32_t>(category);
  if (value < 0 || static_cast<size_t>(value) >= slots) return std::nullopt;
  return static_cast<size_t>(value);
}

}  // namespace

// Registering runs this, so limits set on the filter before then are overwritten.
void LEP_FilterByCategory::DoInit(Logger&) { SetFilter(true); }

bool LEP_FilterByCategory::ProcessIt(Logger&, const LogEntry& entry) {
  // Checked before the table, so even a limit of NONE can't silence errors.
  if (entry.level <= LogLevel::ERROR) return true;
  auto slot = SlotOf(entry.category, kSlots);
  if (!slot || !filter_[*slot]) return true;
  // A limit of INFO (4000) admits WARN (2000) and stops DEBUG (6000).
  return *filter_[*slot] >= entry.level;
}

void LEP_FilterByCategory::SetFilter(bool acceptAll) {
  SetFilter(acceptAll ? LogLevel::ALL : LogLevel::NONE);
}

void LEP_FilterByCategory::SetFilter(LogLevel acceptAllCategoriesUpToThisLogLevel) {
  for (const auto& [name, category] : EnumNameTable<LogCategory>::kNames) {
    SetFilter(category, acceptAllCategoriesUpToThisLogLevel);
  }
}

void LEP_FilterByCategory::SetFilter(LogCategory category, LogLevel logLevel) {
  // A category outside the table is ignored.
  if (auto slot = SlotOf(category, kSlots)) filter_[*slot] = logLevel;
}

void LEP_FilterByCategory::SetFilter(LogCategory category, bool value) {
  SetFilter(category, value ? LogLevel::ALL : LogLevel::NONE);
}

std::optional<LogLevel> LEP_FilterByCategory::Limit(LogCategory category) const {
  auto slot = SlotOf(category, kSlots);
  return slot ? filter_[*slot] : std::nullopt;
}

}  // namespace Vellgard
