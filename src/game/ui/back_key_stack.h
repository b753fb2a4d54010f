#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Vellgard {

// One entry of the back-key stack: the hide action of a shown closable panel. Entries are
// told apart by their panel only, so a panel's entry can be found after the panel is gone.
struct PanelCloseAction {
  std::uint64_t panel = 0;
  std::function<void()> hide;

  void operator()() const { hide(); }
};

// The back-key stack (ExitManager.ToBeClosed): one process-wide list, never cleared, also
// across scene changes.
class BackKeyStack {
 public:
  static std::vector<PanelCloseAction>& Entries();
  static void Push(PanelCloseAction action) { Entries().push_back(std::move(action)); }
  // Removes the earliest entry of the panel; nothing when it has none.
  static void RemoveEarliest(std::uint64_t panel);
};

}  // namespace Vellgard
