/*
 * Tests how animation IDs drive the rig's animator: an attack puts its clip into a replaceable
 * slot and raises a bool parameter, while death only raises its own. The fixture builds an
 * animator controller in code, wraps it in an AnimationController and fills the registry from
 * which clip names are looked up. One frame is stepped before each test, after the list is set.
 * Animator time is moved by the controller's Update and not by rendered frames.
 */
#include "game/player/animation_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/game_settings/animation_registry.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

std::shared_ptr<AnimationSettings> Settings(ANIMATION_ID id, std::string clip, std::string mirrored) {
  auto settings = std::make_shared<AnimationSettings>();
  settings->animationID = id;
  settings->animation = std::move(clip);
  settings->mirroredAnimation = std::move(mirrored);
  return settings;
}

// A rig animator with the parameters and the attack slot the player's controller drives.
class AnimationControllerTest : public ::testing::Test {
 protected:
  AnimationControllerTest() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The parameters are found by name, so these must match what the tests and the controller ask
    // for. IsMoving is a float although it is only switched between 0 and 1.
    for (auto [name, type] : {std::pair{"Attack1", engine::AnimatorParameterType::Bool},
                              std::pair{"Death", engine::AnimatorParameterType::Bool},
                              std::pair{"IsMoving", engine::AnimatorParameterType::Float}}) {
      controller->parameters.push_back({name, engine::AnimatorController::StringToHash(name), type, 0});
    }
    auto slot = std::make_shared<engine::AnimationClip>();
    slot->name = "BasicAttack";
    slot->length = 10;
    controller->states.push_back({"Attack", engine::AnimatorController::StringToHash("Attack"), slot, 1, {}});
    // The animator gets its controller before AnimationController wraps it; the last but one test
    // shows what happens without one.
    animator.SetController(controller);
    animation = std::make_unique<AnimationController>(
        animator, nullptr,
        std::make_shared<engine::AnimationAssets>(VELLGARD_SOURCE_DIR "/content/animations"));

    auto list = std::make_shared<AnimationListSettings>();
    // Only the basic attack has a mirrored clip. The empty name for Shield is the case where
    // mirroring has to fall back.
    list->items = {Settings(ANIMATION_ID::Unset, "Anim_Unset", ""),
                   Settings(ANIMATION_ID::BasicAttack, "Anim_BasicAttack", "Anim_BasicAttack_Mirrored"),
                   Settings(ANIMATION_ID::Shield, "Anim_Shield", "")};
    registry.list = list;
    world.Step(1.0 / 30);
  }

  // Returns an empty string while no clip has been put into the slot, which lets a test check that
  // the slot was left alone.
  std::string Slot() const {
    auto clip = animation->OverrideController()->Get(AnimationController::attack1AnimationName);
    return clip ? clip->name : "";
  }

  // Must stay the first member: the game objects below are created in member initializers and need
  // a running engine. The manual clock keeps real time out of the tests.
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  AnimationRegistry& registry = engine::GameObject::Create("Animations").AddComponent<AnimationRegistry>();
  engine::Animator& animator = engine::GameObject::Create("Rig").AddComponent<engine::Animator>();
  std::unique_ptr<AnimationController> animation;
};

TEST_F(AnimationControllerTest, AttacksSwapTheClipOfTheAttackSlot) {
  struct Case {
    ANIMATION_ID id;
    bool mirrored;
    const char* clip;
  };
  // The third case asks for a mirrored Shield, finds no mirrored name and plays the normal clip.
  for (const Case& c : {Case{ANIMATION_ID::BasicAttack, false, "Anim_BasicAttack"},
                        Case{ANIMATION_ID::BasicAttack, true, "Anim_BasicAttack_Mirrored"},
                        Case{ANIMATION_ID::Shield, true, "Anim_Shield"}}) {
    // Lowered before each case, so a true value afterwards can only come from this StartAnimation
    // call.
    animator.SetBool("Attack1", false);
    animation->StartAnimation(static_cast<std::int32_t>(c.id), c.mirrored);
    EXPECT_TRUE(animator.GetBool("Attack1")) << c.clip;
    EXPECT_EQ(Slot(), c.clip);
  }
}

TEST_F(AnimationControllerTest, DeathSetsOnlyItsOwnParameter) {
  animation->StartAnimation(static_cast<std::int32_t>(ANIMATION_ID::Death), false);
  EXPECT_TRUE(animator.GetBool("Death"));
  EXPECT_FALSE(animator.GetBool("Attack1"));
  // Death does not touch the attack slot, which has held no clip so far.
  EXPECT_EQ(Slot(), "");
  animation->StartAnimation(static_cast<std::int32_t>(ANIMATION_ID::BasicAttack), false);
  EXPECT_TRUE(animator.GetBool("Attack1")) << "an attack after death still goes through";
  animation->StopAttack();
  EXPECT_FALSE(animator.GetBool("Attack1"));
}

// A missing controller is reported in the log and the call returns, so a badly set up rig does not
// stop the game with an exception.
TEST_F(AnimationControllerTest, AnimatorWithoutControllerIsLoggedNotThrown) {
  vellgard_test::LogLines log;
  engine::Animator& bare = engine::GameObject::Create("Bare").AddComponent<engine::Animator>();
  AnimationController plain(bare, nullptr);
  plain.StartAnimation(static_cast<std::int32_t>(ANIMATION_ID::BasicAttack), false);
  EXPECT_TRUE(log.Has("has no controller"));
}

TEST_F(AnimationControllerTest, OnlyTheStepAdvancesTheAnimator) {
  animation->Update();
  const float afterOne = animator.stateTime();
  // Five frames of 1/30 second pass without moving the state time. The next Update then adds 1/30
  // and not 5/30, so skipped frames are not made up for.
  for (int i = 0; i < 5; ++i) world.Step(1.0 / 30);
  EXPECT_FLOAT_EQ(animator.stateTime(), afterOne) << "rendered frames do not advance it";
  animation->Update();
  EXPECT_NEAR(animator.stateTime() - afterOne, 1.0F / 30.0F, 1e-6);
  animation->SetMovement(true);
  EXPECT_FLOAT_EQ(animator.GetFloat("IsMoving"), 1.0F);
  animation->SetMovement(false);
  EXPECT_FLOAT_EQ(animator.GetFloat("IsMoving"), 0.0F);
}

}  // namespace
}  // namespace Vellgard
