/*
 * Starts an animation and its whoosh sound when the action begins and blocks new actions until it
 * finishes. The block is set in OnStarted and lifted in OnFinished, so the two hooks have to run
 * as a pair.
 */
#include "game/player/game_actions/animation_game_action.h"

#include "game/audio/audio_manager.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/player/i_animation_controller.h"
#include "game/player/player_controller.h"
#include "game/player/player_references.h"

namespace Vellgard {

namespace {
constexpr float kWhooshVolume = 0.5F;
// The animation id sits under the first int key of the description.
constexpr std::int32_t kAnimationIdKey = 0;
}  // namespace

// The input alone decides mirroring: SpecialAbility asks for the mirrored clip, other inputs for
// the plain one.
AnimationGameAction::AnimationGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame,
                                         std::int32_t endFrame, INPUT_ACTION inputAction, bool interruptible,
                                         bool isEndless, const GameActionWithParams& description,
                                         PlayerController& controller)
    : ActiveGameAction(clientStartedBlueprintFrame, startFrame, endFrame, interruptible, isEndless, description,
                       controller),
      mirrored_(inputAction == INPUT_ACTION::SpecialAbility) {}

void AnimationGameAction::OnStarted() {
  PlayerController& controller = Controller();
  // New blueprints wait; presses are buffered only in the animation's last frames.
  controller.BlockNewActions(true, GetLastInputBufferBlockFrame());
  if (IAnimationController* animation = controller.AnimationController()) {
    // A description without the id starts no animation, yet the block above and the sound below
    // still apply.
    if (auto id = GameAction().GetIntParam(kAnimationIdKey)) animation->StartAnimation(*id, mirrored_);
  }
  auto audio = AudioManager::Instance();
  PlayerReferences* references = controller.References();
  // Sound is optional, and as the last step it can be left out by returning early without skipping
  // other work.
  if (!audio || references == nullptr || references->PlayerAudioSource() == nullptr) return;
  if (auto blueprint = GameActionListRegistry::GetBlueprint(GameAction().BlueprintID())) {
    audio->PlayWhoosh(blueprint->Sound, *references->PlayerAudioSource(), kWhooshVolume);
  }
}

// Needs no work per frame, because the animation controller's own Update advances the pose.
void AnimationGameAction::OnProcess(std::int32_t) {}

void AnimationGameAction::OnFinished() {
  // The end is reported while the block is still in place; -1 then replaces the buffer frame given
  // at the start.
  Controller().OnActionEnded();
  Controller().BlockNewActions(false, -1);
}

}  // namespace Vellgard
