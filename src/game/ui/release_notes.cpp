/*
 * Decides whether the release notes are still due, and on a click opens the inventory at the
 * helmets, records the notes as seen and removes the button's object.
 */
#include "game/ui/release_notes.h"

#include <charconv>
#include <string_view>

#include "engine/objects.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/on_click.h"
#include "platform/stored_settings.h"

namespace Vellgard {

namespace {

// Text that does not start with a number gives 0.
int Field(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// Reads fixed positions: two digits of month, two of day, four of year, with one separator between
// them.
Tessel::Utils::DateTime ReleaseNotes::ShowUntil() {
  const std::string_view text = SHOW_UNTIL;
  return Tessel::Utils::DateTime(Field(text.substr(6, 4)), Field(text.substr(0, 2)), Field(text.substr(3, 2)),
                                 0, 0, 0, Tessel::Utils::DateTimeKind::Utc);
}

// The limit is midnight UTC at the start of that day, so the day itself already counts as expired.
bool ReleaseNotes::NotesExpired(const Tessel::Utils::DateTime& nowUtc) { return nowUtc > ShowUntil(); }

bool ReleaseNotes::ShouldShowReleaseNotes(int diedCount) {
  // The key's presence alone rules the notes out, whatever its value.
  if (platform::StoredSettings::Default().HasKey(RELEASE_NOTES_KEY) || diedCount <= 0) return false;
  return !NotesExpired(Tessel::Utils::DateTime::UtcNow());
}

void ReleaseNotes::SetShouldShowReleaseNotes(bool) {
  platform::StoredSettings::Default().SetInt(RELEASE_NOTES_KEY, 1);
}

void ReleaseNotes::Start() { Vellgard::OnClick(button, this, &ReleaseNotes::OnClick); }

void ReleaseNotes::OnClick() {
  if (InventoryUI* inventory = InventoryUI::Instance().Get()) {
    inventory->ShowItems(ITEM_TYPE::HELMET);
    inventory->Show(true);
  }
  SetShouldShowReleaseNotes(true);
  engine::Destroy(&gameObject());
}

}  // namespace Vellgard
