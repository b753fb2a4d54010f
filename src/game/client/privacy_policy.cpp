#include "game/client/privacy_policy.h"

#include "engine/objects.h"
#include "game/client/analytics_manager.h"
#include "game/services/i_controls_help.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/panel_parts.h"
#include "game/ui/on_click.h"
#include "game/ui/shared_panels.h"
#include "platform/config.h"
#include "platform/stored_settings.h"
#include "platform/url_opener.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/widget_builder.h"

namespace Vellgard {

using ui::Placement;
namespace build = ui::build;

void PrivacyPolicy::Start() {
  OnClick(acceptButton, this, &PrivacyPolicy::OnClickAccept);
  OnClick(readButton, this, &PrivacyPolicy::OnClickRead);
}

void PrivacyPolicy::OnClickAccept() {
  UiSounds::Get().PlayUIClick(false);
  Hide();
  platform::StoredSettings::Default().SetInt(PRIVACY_POLICY_KEY, 1);
  if (OnAccepted) OnAccepted();
  if (engine::Ref<AnalyticsManager> analytics = AnalyticsManager::Instance()) analytics->LogAcceptedTerms();
  ControlsHelp::Get().Show(true);
  engine::Destroy(&gameObject());
}

void PrivacyPolicy::OnClickRead() {
  UiSounds::Get().PlayUIClick(false);
  platform::UrlOpener().Open(platform::Config::Default().PrivacyPolicyUrl());
}

void PrivacyPolicy::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<PrivacyPolicy>::RemapReferences(map);
  map.Remap(acceptButton);
  map.Remap(readButton);
}

PrivacyPolicy& PrivacyPolicy::Build() {
  auto& root = ui::CreateUiObject("PrivacyPolicy");
  root.SetActive(false);
  // Above the shared panels: the loading overlay is up from the start.
  root.AddComponent<ui::Canvas>().sortingOrder = SharedPanels::kSortingOrder + 10;
  auto& panel = root.AddComponent<PrivacyPolicy>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& box = PanelParts::ModalBox(content, {760, 520}, ui::Color{0, 0, 0, 0.7f});
  const auto parchment = PanelParts::kParchment;
  build::Text("Title", box, Placement::At({0.5f, 1}, {0, -70}, {680, 80}), "Privacy policy", 44, parchment);
  build::Text("Message", box, Placement::Centre({0, 30}, {680, 200}),
              "Before you enter the halls, please read and accept our privacy policy.", 30, parchment);
  panel.readButton =
      engine::Ref<ui::Button>(&build::TextButton("Read", box, Placement::At({0.5f, 0}, {-160, 90}, {260, 84}), "Read",
                                                 "button_grey"));
  panel.acceptButton =
      engine::Ref<ui::Button>(&build::TextButton("Accept", box, Placement::At({0.5f, 0}, {160, 90}, {260, 84}), "Accept"));
  content.SetActive(false);
  panel.ResetToDefaults();
  root.SetActive(true);
  return panel;
}

}  // namespace Vellgard
