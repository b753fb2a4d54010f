#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/root_master_server/i_root_connection.h"

namespace ui {
class Button;
class InputField;
class Label;
}  // namespace ui

namespace Vellgard {

// The rating dialog: five stars send the player to the store page, fewer ask for feedback.
// A saved rating is kept in the player document so the dialog is not offered again.
class RateUs : public engine::Behaviour {
 public:
  static constexpr std::array<const char*, 5> STAR_NAMES = {"Horrible", "Weak", "Mediocre", "Not bad",
                                                            "Very good"};

  engine::Ref<ui::Button> laterButton;
  engine::Ref<engine::GameObject> laterPanel;
  engine::Ref<engine::GameObject> rateUsPanel;
  engine::Ref<engine::GameObject> confirmationPanel;
  engine::Ref<ui::Button> confirmationButton;
  engine::Ref<ui::Label> confirmationText;
  engine::Ref<engine::GameObject> badRatingPanel;
  engine::Ref<engine::GameObject> goodRatingPanel;
  // One to five stars, in that order.
  std::array<engine::Ref<ui::Button>, 5> starButtons;
  engine::Ref<ui::Button> continueButton;
  engine::Ref<ui::Button> feedbackButton;
  engine::Ref<ui::InputField> feedbackInput;
  std::int32_t starsGiven = 0;

  // The root connection of this login and how the store's rating page is opened.
  void Setup(std::shared_ptr<IRootConnection> connection, std::function<void()> openRatingPage);

  void Rate(std::int32_t starCount);
  void OnClickConfirm();
  void OnInputEntered(const std::string& text);
  void OnClickSendFeedback();
  void OnClickContinue();
  void OnRatedWell();
  void OnFeedbackSent();
  void RateGameOnServer(std::int32_t starCount, const std::string& feedback, std::function<void()> callback);
  void Hide();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  static void Show(const engine::Ref<engine::GameObject>& panel, bool shown);
  static void PlayButtonSound();

  std::shared_ptr<IRootConnection> connection_;
  std::function<void()> openRatingPage_;
};

}  // namespace Vellgard
