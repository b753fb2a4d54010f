/*
 * Moves and fades one floating text, driven from outside through OnUpdate. SetNShow resets height,
 * scale, colour and time, so a used entry can be shown again.
 */
#include "game/ui/match/in_game_text_entry_new.h"

#include "engine/object_map.h"

namespace Vellgard {

void InGameTextEntryNew::SetNShow(const std::string& value, float lifetime, ui::Color color,
                                  std::function<void(InGameTextEntryNew&)> onExpired) {
  auto& t = transform();
  const auto position = t.localPosition();
  t.SetLocalPosition({position.x, 0, position.z});
  t.SetLocalScale({1, 1, 1});
  order = 0;
  timeToLive = lifetime;
  if (ui::WorldLabel* label = text.Get()) {
    label->SetText(value);
    label->color = color;
  }
  OnEntryExpired = std::move(onExpired);
}

void InGameTextEntryNew::OnUpdate(float deltaTime) {
  if (timeToLive <= -1) return;
  auto& t = transform();
  auto position = t.localPosition();
  // Half a second lifts the text by 1.5 and takes 0.25 off its alpha.
  position.y += VERTICAL_SPEED * deltaTime;
  t.SetLocalPosition(position);
  if (ui::WorldLabel* label = text.Get()) label->color.a -= FADE_SPEED * deltaTime;
  timeToLive -= deltaTime;
  if (timeToLive <= 0) {
    timeToLive = -1;
    if (OnEntryExpired) {
      // Called through a copy, because the callback may show this entry again and so replace
      // OnEntryExpired while it runs.
      const auto expired = OnEntryExpired;
      expired(*this);
    }
  }
}

void InGameTextEntryNew::ResetText() {
  if (ui::WorldLabel* label = text.Get()) label->SetText("");
}

void InGameTextEntryNew::RemapReferences(const engine::ObjectMap& map) { map.Remap(text); }

}  // namespace Vellgard
