/*
 * Builds the rating dialog's widgets in code and returns the RateUs component that drives them.
 * The root stays inactive while the panels are made and their references assigned, and is
 * activated as the last step. The panels share one modal box and overlap, so the dialog's flow is
 * a matter of which of them is active.
 */
#include "game/client/rate_us_dialog.h"

#include <string>

#include "game/ui/panel_parts.h"
#include "game/ui/shared_panels.h"
#include "ui/canvas.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

constexpr ui::Color kParchment = PanelParts::kParchment;
const ui::Color kGold = ui::Color::FromBytes(246, 196, 64);

// Each panel stretches over its parent, so positions inside it are measured against the whole box.
engine::Ref<engine::GameObject> Panel(const std::string& name, engine::GameObject& box) {
  return engine::Ref<engine::GameObject>(&build::Rect(name, box, Placement::Stretch()));
}

}  // namespace

RateUs& BuildRateUsDialog(std::shared_ptr<IRootConnection> connection, std::function<void()> openRatingPage) {
  auto& root = ui::CreateUiObject("RateUs");
  root.SetActive(false);
  root.AddComponent<ui::Canvas>().sortingOrder = SharedPanels::kSortingOrder - 10;
  auto& dialog = root.AddComponent<RateUs>();
  dialog.Setup(std::move(connection), std::move(openRatingPage));

  // The box is 760 wide, so the centred texts of width 680 keep a margin of 40 on both sides.
  auto& box = PanelParts::ModalBox(root, {760, 640}, ui::Color{0, 0, 0, 0.7f});

  dialog.rateUsPanel = Panel("Stars", box);
  auto& stars = *dialog.rateUsPanel;
  build::Text("Title", stars, Placement::At({0.5f, 1}, {0, -80}, {680, 90}), "How do you like the game?", 40,
              kParchment);
  for (std::size_t i = 0; i < dialog.starButtons.size(); ++i) {
    // Centres the row on the middle star: indices 0, 2 and 4 give x = -240, 0 and 240. A spacing
    // of 120 with buttons 110 wide leaves gaps of 10.
    const float x = (static_cast<float>(i) - 2.0f) * 120.0f;
    auto& star = build::TextButton("Star" + std::to_string(i + 1), stars,
                                   Placement::Centre({x, 110}, {110, 110}), "\u2605", "button_grey", 64);
    // The star is the button's text character, so it is coloured through the label and not through
    // the button.
    star.GetComponentInChildren<ui::Label>(true)->color = kGold;
    dialog.starButtons[i] = engine::Ref<ui::Button>(&star);
  }
  // This panel is a child of the star panel, so hiding rateUsPanel on confirmation hides it too.
  dialog.confirmationPanel = Panel("Confirmation", stars);
  dialog.confirmationText = engine::Ref<ui::Label>(&build::Text(
      "Text", *dialog.confirmationPanel, Placement::Centre({0, -20}, {680, 70}), "", 34, kParchment));
  dialog.confirmationButton = engine::Ref<ui::Button>(&build::TextButton(
      "Confirm", *dialog.confirmationPanel, Placement::Centre({0, -120}, {260, 84}), "Confirm"));

  // A sibling of the star panel, not a child: it has its own visibility, and RateUs::Rate hides it
  // as soon as a star is chosen.
  dialog.laterPanel = Panel("Later", box);
  dialog.laterButton = engine::Ref<ui::Button>(&build::TextButton(
      "Later", *dialog.laterPanel, Placement::At({0.5f, 0}, {0, 80}, {260, 84}), "Later", "button_grey"));

  dialog.badRatingPanel = Panel("Feedback", box);
  auto& feedback = *dialog.badRatingPanel;
  build::Text("Question", feedback, Placement::At({0.5f, 1}, {0, -100}, {680, 120}),
              "What should we make better?", 36, kParchment);
  dialog.feedbackInput = engine::Ref<ui::InputField>(
      &build::TextInput("Input", feedback, Placement::Centre({0, 20}, {620, 80}), "Your feedback"));
  dialog.feedbackButton = engine::Ref<ui::Button>(
      &build::TextButton("Send", feedback, Placement::At({0.5f, 0}, {0, 200}, {260, 84}), "Send"));

  dialog.goodRatingPanel = Panel("Thanks", box);
  build::Text("Thanks", *dialog.goodRatingPanel, Placement::Centre({0, 80}, {680, 160}),
              "Thank you for rating the game!", 38, kParchment);
  dialog.continueButton = engine::Ref<ui::Button>(&build::TextButton(
      "Continue", *dialog.goodRatingPanel, Placement::At({0.5f, 0}, {0, 200}, {260, 84}), "Continue"));

  // Must stay after the last assignment, since RateUs::Start wires its handlers from these
  // references.
  root.SetActive(true);
  return dialog;
}

}  // namespace Vellgard
