#include "game/client/privacy_policy.h"

#include "engine/objects.h"
#include "game/client/analytics_manager.h"
#include "game/services/i_controls_help.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/link_opener.h"
#include "game/ui/on_click.h"
#include "game/ui/panel_parts.h"
#include "game/ui/shared_panels.h"
#include "platform/config.h"
#include "platform/stored_settings.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/widget_builder.h"

namespace Vellgard {

using ui::Placement;
namespace build = ui::build;

void PrivacyPolicy::Initialize() {
  // The back key must not dismiss the gate without an answer: with the gate off the stack it
  // opens the exit dialog, as it does wherever no closable panel is open.
  SetIsClosable(false);
}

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
  LinkOpener::Open(platform::Config::Default().PrivacyPolicyUrl());
}

void PrivacyPolicy::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<PrivacyPolicy>::RemapReferences(map);
  map.Remap(acceptButton);
  map.Remap(readButton);
}

PrivacyPolicy& PrivacyPolicy::Build() {
  auto& root = ui::CreateUiObject("PrivacyPolicy");
  root.SetActive(false);
  // Above the loading overlay, which is up from the start; below the exit dialog.
  root.AddComponent<ui::Canvas>().sortingOrder = SharedPanels::kGateSortingOrder;
  auto& panel = root.AddComponent<PrivacyPolicy>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  // Inside the narrowest canvas of any window shape (720 units across in portrait, 720 high
  // in landscape), with its frame in view.
  auto& box = PanelParts::ModalBox(content, {640, 520}, ui::Color{0, 0, 0, 0.7f});
  const auto parchment = PanelParts::kParchment;
  build::Text("Title", box, Placement::At({0.5f, 1}, {0, -70}, {560, 80}), "Privacy policy", 44, parchment);
  build::Text("Message", box, Placement::Centre({0, 30}, {560, 200}),
              "Before you enter the halls, please read and accept our privacy policy.", 30, parchment);
  panel.readButton = engine::Ref<ui::Button>(&build::TextButton(
      "Read", box, Placement::At({0.5f, 0}, {-140, 90}, {240, 84}), "Read", "button_grey"));
  panel.acceptButton = engine::Ref<ui::Button>(
      &build::TextButton("Accept", box, Placement::At({0.5f, 0}, {140, 90}, {240, 84}), "Accept"));
  content.SetActive(false);
  panel.ResetToDefaults();
  root.SetActive(true);
  return panel;
}

}  // namespace Vellgard
