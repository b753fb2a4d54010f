/*
 * Draws health, stamina, level and experience and floats short texts by comparing new values with
 * remembered ones. Missing renderers and labels are skipped while the remembered values still
 * advance. On a level gain SetLevel has to come before SetXP, because it raises the flag that
 * makes the next experience update silent.
 */
#include "game/player/active_stats_ui.h"

#include <algorithm>
#include <cstdlib>

#include "engine/object_map.h"
#include "game/network/player_account.h"
#include "game/services/i_in_game_text_manager.h"

namespace Vellgard {

void ActiveStatsUI::Start() {
  // Remembered because SetStamina paints the bar grey below zero and needs this colour to restore
  // it.
  if (staminaFillRenderer) staminaOriginalColour_ = staminaFillRenderer->color();
  SetLevel(1);
  SetXP(0);
}

void ActiveStatsUI::OnEnable() {
  firstHPSet_ = false;
  previousHP_ = -1;
  previousMaxHP_ = -1;
  // SetLevel only ever raises this value, so it is lowered by hand; otherwise a reused display
  // would not announce levels it had already reached.
  previousLevel_ = 1;
  SetLevel(1);
  SetXP(0);
}

void ActiveStatsUI::Set(bool isController, PlayerController* controller) {
  isControllerClient_ = isController;
  controller_ = controller;
  firstHPSet_ = false;
  if (isController) {
    if (xpFillRenderer) xpFillRenderer->SetEnabled(true);
    if (levelTextNew) levelTextNew->color = ui::Color{1, 1, 1, 1};
  }
}

void ActiveStatsUI::SetHP(std::int32_t val, std::int32_t max) {
  // From the initial -1, a first value of 100 gives 101, which redraws the bar but floats nothing.
  // A following 80 gives -20 and floats "-20".
  const std::int32_t d = val - previousHP_;
  if (d != 0 || max != previousMaxHP_) {
    // Before the maximum arrives (0) any positive HP fills the bar.
    float ratio = max > 0 ? static_cast<float>(val) / static_cast<float>(max) : (val > 0 ? 1.0F : 0.0F);
    ratio = std::clamp(ratio, 0.0F, 1.0F);
    if (hpFillRenderer) hpFillRenderer->SetSize({ratio * BAR_WIDTH, BAR_HEIGHT});
    if (hpTextNew) hpTextNew->SetText(std::to_string(val));
    previousMaxHP_ = max;
  }
  if (d != 0 && previousHP_ != -1) {
    if (firstHPSet_) {
      if (controller_ && controller_->IsVisibleByClient()) {
        AddText((d >= 1 ? "+" : "") + std::to_string(d), d >= 0 ? GREEN : redColor);
      }
    } else {
      firstHPSet_ = true;
    }
  } else {
    firstHPSet_ = true;
  }
  previousHP_ = val;
}

void ActiveStatsUI::SetStamina(std::int32_t stamina, std::int32_t frame) {
  // After a redraw in frame 10, further calls for frame 10 or earlier are dropped and frame 11 is
  // accepted.
  if (frame < nextStaminaRefreshFrame_) return;
  stamina = std::clamp(stamina, -100, 100);
  if (staminaFillRenderer) {
    // Negative stamina is drawn by its size: -40 gives a grey bar 0.4 * 5 = 2 wide.
    staminaFillRenderer->SetSize({static_cast<float>(std::abs(stamina)) / 100.0F * BAR_WIDTH, BAR_HEIGHT});
    staminaFillRenderer->SetColor(stamina < 0 ? GREY : staminaOriginalColour_);
  }
  nextStaminaRefreshFrame_ = frame + STAMINA_FRAME_FREQUENCY;
}

void ActiveStatsUI::SetLevel(std::int32_t val) {
  if (levelTextNew) levelTextNew->SetText(std::to_string(val));
  if (val > previousLevel_) {
    if (isControllerClient_) AddText("level up", MAGENTA);
    ignoreXP_ = true;
    previousLevel_ = val;
  }
}

void ActiveStatsUI::SetXP(float ratio) {
  // The value falls as experience grows: a ratio of 0.25 sets 270, a full one sets 0.
  if (isControllerClient_ && xpFillRenderer)
    xpFillRenderer->material().SetFloat("_Arc2", (1.0F - ratio) * 360.0F);
  // The next update uses up the flag, even one with a ratio of 0.
  if (ignoreXP_) {
    ignoreXP_ = false;
  } else if (ratio > 0 && isControllerClient_) {
    AddText("xp++", CYAN);
  }
}

void ActiveStatsUI::PrintNotEnoughStamina(std::int32_t frame) {
  if (!isControllerClient_ || PlayerAccount::RecordingMode || frame < nextStaminaWarningPossible_) return;
  AddText("No stamina!", GREY);
  nextStaminaWarningPossible_ = frame + INSUFFICIENT_STAMINA_WARNING_FREQUENCY;
}

void ActiveStatsUI::SetKill(const std::string& text) { AddText(text, RED); }

void ActiveStatsUI::AddText(const std::string& text, engine::Color color) {
  if (auto* texts = dynamic_cast<IInGameTextManager*>(igTextManager.Get())) texts->AddText(text, color);
}

void ActiveStatsUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(igTextManager);
  map.Remap(hpFillRenderer);
  map.Remap(staminaFillRenderer);
  map.Remap(hpTextNew);
  map.Remap(levelTextNew);
  map.Remap(xpFillRenderer);
}

}  // namespace Vellgard
