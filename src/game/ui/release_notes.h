#pragma once

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "tessel/utils/date_time.h"
#include "ui/button.h"

namespace Vellgard {

// The one-time release-notes panel; its button opens the helmets of the equipment screen.
class ReleaseNotes final : public engine::Behaviour {
 public:
  // Month/day/year, read as that day's start in UTC whatever the device's conventions.
  static constexpr const char* SHOW_UNTIL = "11/08/2021";
  static constexpr const char* RELEASE_NOTES_KEY =
      "hifawuef8723hrlakujfhaiwuehfawefaweffiawuehfiuw10-19-2021";

  engine::Ref<ui::Button> button;

  // False once seen or for a player who never died (diedCount is the death screen's stored
  // count); otherwise while the notes have not expired.
  static bool ShouldShowReleaseNotes(int diedCount);
  // Marks the notes as seen, whatever the value.
  static void SetShouldShowReleaseNotes(bool value);
  static bool NotesExpired(const Tessel::Utils::DateTime& nowUtc);
  // SHOW_UNTIL as an instant.
  static Tessel::Utils::DateTime ShowUntil();

  void OnClick();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(button); }
};

}  // namespace Vellgard
