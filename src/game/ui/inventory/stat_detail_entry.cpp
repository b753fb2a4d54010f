#include "game/ui/inventory/stat_detail_entry.h"

namespace Vellgard {

std::string StatDetailEntry::GetUpgradeStr(std::int32_t upgrade) {
  if (upgrade == 0) return {};
  return std::string(upgrade > 0 ? " <color=green>+" : " <color=green>") + std::to_string(upgrade) +
         "</color>";
}

void StatDetailEntry::SetNShow(std::int32_t value, std::int32_t upgrade) {
  if (auto* label = text.Get())
    label->SetText((value > 0 ? "+" : "") + std::to_string(value) + GetUpgradeStr(upgrade));
  Show();
}

}  // namespace Vellgard
