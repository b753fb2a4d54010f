#include "game/ui/back_key_stack.h"

#include <algorithm>

namespace Vellgard {

std::vector<PanelCloseAction>& BackKeyStack::Entries() {
  static std::vector<PanelCloseAction> entries;
  return entries;
}

void BackKeyStack::RemoveEarliest(std::uint64_t panel) {
  auto& entries = Entries();
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const PanelCloseAction& a) { return a.panel == panel; });
  if (it != entries.end()) entries.erase(it);
}

std::size_t BackKeyStack::CountOf(std::uint64_t panel) {
  const auto& entries = Entries();
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [&](const PanelCloseAction& a) { return a.panel == panel; }));
}

}  // namespace Vellgard
