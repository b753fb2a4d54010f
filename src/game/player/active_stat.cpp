/*
 * Gives stats plain-text names, a missing-name check and change callbacks on their state.
 */
#include "game/player/active_stat.h"

#include "base/slog/log.h"
#include "replication/state.h"
#include "ui/rich_text.h"

namespace Vellgard {

std::string ActiveStat::PlainName(std::string_view name) {
  return ui::PlainTextOf(ui::ParseRichText(name, ui::TextStyle{}, true));
}

void ActiveStat::Listen(std::string_view path, void (ActiveStat::*handler)()) {
  auto* state = dynamic_cast<replication::State*>(currentState_);
  if (state == nullptr) return;
  // The callback must not prolong the stat's life. The pointer is empty until a shared_ptr owns
  // the stat, so listening from a constructor would register a callback that does nothing.
  std::weak_ptr<ActiveStat> self = weak_from_this();
  state->AddCallback(path, replication::State::SimpleCallback([self, handler] {
                       if (auto stat = self.lock()) ((*stat).*handler)();
                     }));
}

bool ActiveStat::NameMissing() const {
  if (!currentState_->PlayerName().empty()) return false;
  Log::Warn("Ignoring empty name");
  return true;
}

}  // namespace Vellgard
