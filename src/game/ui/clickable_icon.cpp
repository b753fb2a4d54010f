/*
 * Connects its button at start to a handler that opens the link first and logs the click second.
 */
#include "game/ui/clickable_icon.h"

#include "engine/object_map.h"
#include "game/services/i_ui_analytics.h"
#include "game/ui/link_opener.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void ClickableIcon::Start() {
  // The qualified name is needed because the member OnClick hides the free function of the same
  // name.
  Vellgard::OnClick(button, this, &ClickableIcon::OnClick);
}

void ClickableIcon::OnClick() {
  LinkOpener::Open(url);
  UiAnalytics::Get().LogClickedOnLink(linkName);
}

void ClickableIcon::RemapReferences(const engine::ObjectMap& map) { map.Remap(button); }

}  // namespace Vellgard
