/*
 * Holds the list of close actions, built on first use, and takes single entries out of it.
 */
#include "game/ui/back_key_stack.h"

#include <algorithm>

namespace Vellgard {

std::vector<PanelCloseAction>& BackKeyStack::Entries() {
  static std::vector<PanelCloseAction> entries;
  return entries;
}

// Searches from the front, so a panel that was pushed twice loses its older entry and keeps the
// later one.
void BackKeyStack::RemoveEarliest(std::uint64_t panel) {
  auto& entries = Entries();
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const PanelCloseAction& a) { return a.panel == panel; });
  if (it != entries.end()) entries.erase(it);
}

}  // namespace Vellgard
