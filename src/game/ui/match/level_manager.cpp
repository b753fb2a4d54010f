/*
 * Writes the match's status text and colours it by the seconds left in the current minute.
 */
#include "game/ui/match/level_manager.h"

#include "engine/object_map.h"

namespace Vellgard {

void LevelManager::Start() { ClearStatusText(); }

void LevelManager::UpdateTime(std::int32_t seconds) {
  const std::int32_t m = seconds / 60;
  const std::int32_t r = seconds % 60;
  // 65 seconds give "01:05": m is 1, and r is 5, which gets its own leading zero.
  UpdateStatusText("0" + std::to_string(m) + ":" + (r < 10 ? "0" : "") + std::to_string(r));
  const bool red = r < 4;
  // The label's colour is written only when it changes, not at every call.
  if (red == isTextRed) return;
  isTextRed = red;
  if (ui::Label* label = statusText.Get())
    label->color = red ? engine::Color{1, 0, 0, 1} : engine::Color::White();
}

void LevelManager::ClearStatusText() { UpdateStatusText(""); }

void LevelManager::UpdateStatusText(const std::string& value) {
  if (ui::Label* label = statusText.Get()) label->SetText(value);
}

void LevelManager::RemapReferences(const engine::ObjectMap& map) { map.Remap(statusText); }

}  // namespace Vellgard
