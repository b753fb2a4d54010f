/*
 * Declares the display that turns one player's numbers into bars, labels and floating texts. Set
 * binds it to a controller and decides whether the experience arc and the level, experience and
 * stamina texts are used; the other setters then feed it values.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/ref.h"
#include "engine/sprite_renderer.h"
#include "game/player/player_controller.h"
#include "ui/label.h"

namespace Vellgard {

class PlayerController;

// The bars, level number, experience arc and short floating texts above one player.
class ActiveStatsUI : public engine::Behaviour {
 public:
  // Both frequencies are waits in frames: after a stamina warning in frame 100 the next can appear
  // in frame 130.
  static constexpr std::int32_t STAMINA_FRAME_FREQUENCY = 1;
  static constexpr std::int32_t INSUFFICIENT_STAMINA_WARNING_FREQUENCY = 30;
  // Size of a full bar; only the width scales, so half health is drawn 2.5 by 0.6.
  static constexpr float BAR_WIDTH = 5.0F;
  static constexpr float BAR_HEIGHT = 0.6F;
  static constexpr engine::Color GREEN{0, 1, 0, 1};
  static constexpr engine::Color GREY{0.5F, 0.5F, 0.5F, 1};
  static constexpr engine::Color MAGENTA{1, 0, 1, 1};
  static constexpr engine::Color CYAN{0, 1, 1, 1};
  static constexpr engine::Color RED{1, 0, 0, 1};

  // Set where the player template is built.
  engine::Ref<engine::Component> igTextManager;
  // Colour of health losses on this instance; kill texts use RED instead.
  engine::Color redColor{1, 0, 0, 1};
  engine::Ref<engine::SpriteRenderer> hpFillRenderer;
  engine::Ref<engine::SpriteRenderer> staminaFillRenderer;
  engine::Ref<ui::Label> hpTextNew;
  engine::Ref<ui::Label> levelTextNew;
  engine::Ref<engine::SpriteRenderer> xpFillRenderer;

  // Keeps previousHP_ but silences the next health change, so a new binding floats no text.
  void Set(bool isController, PlayerController* controller);
  void SetHP(std::int32_t val, std::int32_t max);
  // `stamina` is a percentage from -100 to 100, clamped beyond that.
  void SetStamina(std::int32_t stamina, std::int32_t frame);
  void SetLevel(std::int32_t val);
  // `ratio` is used without clamping, so it has to lie within 0 to 1 for an arc value between 360
  // and 0.
  void SetXP(float ratio);
  void PrintNotEnoughStamina(std::int32_t frame);
  void SetKill(const std::string& text);
  // The next experience update floats no "xp++".
  void SetIgnoreXP(bool ignore) { ignoreXP_ = ignore; }

  std::int32_t PreviousHP() const { return previousHP_; }
  std::int32_t PreviousLevel() const { return previousLevel_; }
  bool IsControllerClient() const { return isControllerClient_; }

  // Leaves out controller_, which comes from Set.
  void RemapReferences(const engine::ObjectMap& map) override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void AddText(const std::string& text, engine::Color color);

  // -1 means that no health value has arrived since enabling.
  std::int32_t previousHP_ = -1;
  // The maximum the bar was last drawn with: a new maximum alone redraws it.
  std::int32_t previousMaxHP_ = -1;
  // The highest level since enabling; a lower level changes the label but not this.
  std::int32_t previousLevel_ = 1;
  bool ignoreXP_ = false;
  engine::Color staminaOriginalColour_;
  std::int32_t nextStaminaRefreshFrame_ = 0;
  std::int32_t nextStaminaWarningPossible_ = 0;
  bool isControllerClient_ = false;
  // Its visibility decides whether health changes float; without a controller none do.
  engine::Ref<PlayerController> controller_;
  bool firstHPSet_ = false;
};

}  // namespace Vellgard
