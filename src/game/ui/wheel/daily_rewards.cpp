/*
 * Fetches a daily reward from the root server and plays it out as a spinning wheel. CollectReward
 * stores the server's packet, starts a free spin through ResetRoulette and sets the angle the
 * wheel must end on. From then on Update drives RotateObject frame by frame; OnClickStop fixes how
 * far is left to turn, and reaching that distance calls GiveReward. The outcome is settled before
 * the wheel moves, so the random draws affect just the look of the stop. The flags isRotating,
 * isButtonPressed and isRotatingBack carry the state of the spin between these calls.
 */
#include "game/ui/wheel/daily_rewards.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/slog/log.h"
#include "engine/time.h"
#include "game/audio/audio_manager.h"
#include "game/game_settings/daily_reward_registry.h"
#include "game/game_settings/treasure_registry.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/root_request.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_tutorial_progress.h"
#include "game/services/i_ui_sounds.h"
#include "game/system/utc_clock.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/on_click.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/screen_requests.h"
#include "game/ui/shop/player_funds_ui.h"
#include "game/ui/wheel/daily_reward_button.h"

namespace Vellgard {

using Tessel::Networking::ResponseStatus;

namespace {

PlayerDbEntry* Player() { return ScreenRequests::Player(); }

// Takes the sound as a member function pointer and does nothing when no audio manager exists, so
// callers need no check.
void Audio(void (AudioManager::*play)()) {
  if (const auto audio = AudioManager::Instance()) (audio.Get()->*play)();
}

}  // namespace

void DailyRewards::Awake() {
  PanelSingleton::Awake();
  if (engine::Transform* wheel = objectToRotate.Get()) eulerAngles = wheel->localEulerAngles();
}

void DailyRewards::Start() { Vellgard::OnClick(stopButton, this, &DailyRewards::OnClickStop); }

float DailyRewards::Draw() {
  // An injected generator makes the overshoot repeatable; otherwise one engine, seeded on first
  // use, serves the whole process.
  if (random01) return random01();
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_real_distribution<float>(0, 1)(random);
}

void DailyRewards::Refresh() {
  if (DailyRewardButton* button = dailyRewardButton.Get()) button->Refresh();
}

void DailyRewards::CollectReward() {
  // The reply may come after the wheel is gone, so the callbacks hold a Ref and look the wheel up
  // again.
  engine::Ref<DailyRewards> self(this);
  auto replied = [] {
    LoadingOverlay::Get().Hide();
    Audio(&AudioManager::PlayMainMenuAudio);
  };
  RootRequest(connection_)
      .Send<TreasureLootResultPacket>(
          ServerProtocolCodes::ROOT_CLIENT_COLLECTS_DAILY_REWARD, {},
          [self, replied](TreasureLootResultPacket& packet) {
            // Runs before the wheel is looked up, so the loading overlay goes away even if the
            // panel no longer exists.
            replied();
            Log::Info("Daily reward collected.", LogCategory::NETWORK_DATA);
            DailyRewards* wheel = self.Get();
            if (wheel == nullptr) return;
            wheel->rewardPacket = packet;
            // Slots are numbered from 1, so such a packet has no slot to stop on; it starts
            // neither the 24-hour wait nor a spin.
            if (packet.TreasureID <= 0) {
              if (const auto popUp = PopUpMessage::Instance()) popUp->SetNShow("Invalid reward packet!");
              return;
            }
            // Set ahead of Refresh, so that the button is refreshed with the new time in place.
            if (PlayerDbEntry* p = Player()) p->NextTimeCollectedDailyReward = UtcClock::Now().AddHours(24);
            wheel->Refresh();
            wheel->ResetRoulette();
            // Turning the wheel anticlockwise by this angle brings the won slot to the top: ID 1
            // gives 0 degrees, ID 3 gives 90.
            wheel->targetRotationZ = static_cast<float>(packet.TreasureID - 1) * ANGLE_PER_REWARD;
            wheel->Show(true);
            ITutorialProgress& tutorial = TutorialProgress::Get();
            if (tutorial.Stage() == ITutorialProgress::DailyRewardStage) tutorial.FinishCurrentStage(true);
            OnDailyRewardCollected.Invoke();
          },
          [replied](ResponseStatus, const std::string& text) {
            replied();
            ScreenRequests::ShowFailure("Unable to collect reward", text);
          });
}

void DailyRewards::Show(bool b) {
  // Closed while it still turns (the back key): the reward the server granted is handed out
  // at once, never lost.
  if (!b && isRotating) {
    // Cleared first, so that a Show(false) reached from within GiveReward does not hand the reward
    // out again.
    isRotating = false;
    GiveReward();
  }
  PanelSingleton::Show(b);
  CharacterScreen::Get().ShowCharacterPreview(!b);
  Audio(b ? &AudioManager::PlayWheelOfFortune : &AudioManager::PlayMainMenuAudio);
}

// Brings back slot contents that GiveReward hid and starts an endless spin at full speed. The
// angle is kept, so the wheel sets off from where it last rested; the target angle and the packet
// are left to the caller.
void DailyRewards::ResetRoulette() {
  for (const auto& marker : contentRewardTransforms) {
    if (ui::RectTransform* rect = marker.Get()) {
      if (engine::Transform* slot = rect->transform().parent()) slot->gameObject().SetActive(true);
    }
  }
  currentRotationSpeed = INITIAL_ROTATION_SPEED;
  progressRotation = 0;
  isButtonPressed = false;
  isRotating = true;
  isRotatingBack = false;
  if (engine::GameObject* go = stopButtonAttention.Get()) go->SetActive(true);
  if (ui::Button* stop = stopButton.Get()) stop->SetInteractable(true);
  PlaceSlots();
}

void DailyRewards::OnClickStop() {
  UiSounds::Get().PlayUIClick(false);
  if (engine::GameObject* go = stopButtonAttention.Get()) go->SetActive(false);
  // One press per spin: a second one would work out the distance anew while progressRotation
  // already counts towards the first.
  if (ui::Button* stop = stopButton.Get()) stop->SetInteractable(false);
  if (engine::Transform* disc = objectToRotate.Get()) eulerAngles = disc->localEulerAngles();
  float z = std::fmod(eulerAngles.z, 360.0f);
  if (z < 0) z += 360;
  // The signed shortest turn, in (-180, 180].
  float d = std::fmod(targetRotationZ - z, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  // A full turn is added, then taken off again above 450, so the distance lies above 90 and up to
  // 450 degrees, leaving room to slow down. From 100 to target 45, d is -55 and the wheel turns
  // 305; from 300 to 45, d is 105, and 465 is cut to 105.
  remainingRotation = d + 360;
  if (remainingRotation > 450) remainingRotation -= 360;
  goesOver = Draw() < 0.5f;
  if (goesOver) {
    // At most 22 degrees, less than half of a 45-degree slot, so the overshoot does not carry the
    // pointer into the next slot.
    goesOverAngle = GOES_OVER_MIN_ANGLE + Draw() * (GOES_OVER_MAX_ANGLE - GOES_OVER_MIN_ANGLE);
    // The extra angle is travelled twice, out and back. With 105 to go and an overshoot of 15, the
    // total is 135: 120 forward, then 15 back, a net turn of 105.
    remainingRotation += 2 * goesOverAngle;
    targetRotationSpeed = MINIMUM_ROTATION_SPEED;
  } else {
    targetRotationSpeed = MINIMUM_ROTATION_SPEED / 2;
  }
  isButtonPressed = true;
}

void DailyRewards::Update() {
  if (isRotating) RotateObject();
}

void DailyRewards::RotateObject() {
  const float dt = engine::Time::deltaTime();
  if (isButtonPressed) {
    // The share of the distance covered, not the time, drives the slowdown. On a linear curve with
    // target speed 15, halfway gives 80 - 65 * 0.5 = 47.5 degrees per second.
    const float e = std::clamp(
        easingCurve.Evaluate(std::clamp(progressRotation / remainingRotation, 0.0f, 1.0f)), 0.0f, 1.0f);
    currentRotationSpeed = (targetRotationSpeed - INITIAL_ROTATION_SPEED) * e + INITIAL_ROTATION_SPEED;
    // Steps are cut at the turning point and at the end, so the wheel comes to rest on the slot.
    const float turn = goesOver && !isRotatingBack ? remainingRotation - goesOverAngle : remainingRotation;
    const float stepLength = std::min(dt * currentRotationSpeed, turn - progressRotation);
    // Progress grows on the way back too, while the angle shrinks.
    progressRotation += stepLength;
    eulerAngles.z += isRotatingBack ? -stepLength : stepLength;
    if (progressRotation >= remainingRotation) {
      isRotating = false;
      GiveReward();
    } else if (goesOver && !isRotatingBack && progressRotation >= remainingRotation - goesOverAngle) {
      isRotatingBack = true;
      targetRotationSpeed = MINIMUM_ROTATION_SPEED / 2;
    }
  } else {
    eulerAngles.z += dt * currentRotationSpeed;
  }
  eulerAngles.z = std::fmod(eulerAngles.z, 360.0f);
  if (eulerAngles.z < 0) eulerAngles.z += 360;
  if (engine::Transform* wheel = objectToRotate.Get()) wheel->SetLocalEulerAngles(eulerAngles);
  if (engine::Transform* wheel = objectToRotate2.Get()) wheel->SetLocalEulerAngles(eulerAngles);
  PlaceSlots();
}

void DailyRewards::PlaceSlots() {
  // Without a radius the slots stay where the layout put them.
  if (slotRadius <= 0) return;
  for (std::size_t i = 0; i < contentRewardTransforms.size(); ++i) {
    ui::RectTransform* marker = contentRewardTransforms[i].Get();
    engine::Transform* slot = marker != nullptr ? marker->transform().parent() : nullptr;
    auto* rect = slot != nullptr ? slot->gameObject().GetComponent<ui::RectTransform>() : nullptr;
    // The index still counts, so a missing marker leaves a gap and does not shift the slots after
    // it.
    if (rect == nullptr) continue;
    // Slot i + 1 sits i * 45 degrees clockwise of the top; the wheel turns anticlockwise.
    const float a = (eulerAngles.z - static_cast<float>(i) * ANGLE_PER_REWARD) * 3.14159265f / 180.0f;
    // With the wheel at 0, the third slot has a = -90 degrees and sits at the right; once the
    // wheel reaches 90 it is at the top, upright.
    rect->anchoredPosition = {-slotRadius * std::sin(a), slotRadius * std::cos(a)};
    slot->SetLocalEulerAngles({0, 0, eulerAngles.z - static_cast<float>(i) * ANGLE_PER_REWARD});
  }
}

void DailyRewards::GiveReward() {
  Audio(&AudioManager::StopWheelOfFortune);
  Audio(&AudioManager::PlayFireExplosion);
  // A copy, because the callbacks below may run later, when rewardPacket could hold another reply.
  const TreasureLootResultPacket packet = rewardPacket;
  const auto entry = DailyRewardRegistry::GetReward(packet.TreasureID);
  const bool items = packet.Items && !packet.Items->Items.empty();
  engine::Ref<DailyRewards> self(this);
  auto hide = [self] {
    if (DailyRewards* wheel = self.Get()) wheel->Hide();
  };
  const auto reveal = TreasureChestManager::Instance();
  if (items) {
    std::shared_ptr<const TreasureSettings> chest;
    // The chest comes from the registry entry, not from the packet; without one it stays null and
    // the items are still processed.
    if (entry && entry->TreasureID > 0) {
      if (const auto registry = TreasureRegistry::Instance())
        chest = registry->GetTreasure(entry->TreasureID);
    }
    auto finish = [packet, chest, hide] {
      if (const auto account = PlayerAccount::Instance())
        account->ProcessTreasureContent(packet, chest.get());
      hide();
    };
    if (reveal != nullptr) return reveal->OpenTreasureChest(chest, packet, finish);
    return finish();
  }
  // Coins go first: a packet with both coins and gems credits the coins here.
  const bool coins = packet.Coins > 0;
  const std::int32_t amount = coins ? packet.Coins : packet.Gems;
  if (amount <= 0) {
    // Nothing to hand out: the spin is over all the same.
    Log::Error("Daily reward without anything to give", LogCategory::UI);
    return Hide();
  }
  // Looks the player up again, as the animation may finish after the entry has changed.
  auto credit = [coins, amount, hide] {
    if (PlayerDbEntry* p = Player(); p != nullptr && p->Funds)
      (coins ? p->Funds->Coins : p->Funds->Gems) += amount;
    hide();
  };
  // An ID of 0 would wrap to a huge index, which the size check below turns into no marker.
  const std::size_t slot = static_cast<std::size_t>(packet.TreasureID - 1);
  ui::RectTransform* marker =
      slot < contentRewardTransforms.size() ? contentRewardTransforms[slot].Get() : nullptr;
  const engine::Vector2 from = marker != nullptr ? marker->WorldRect().center() : engine::Vector2{};
  if (marker != nullptr) {
    if (engine::Transform* content = marker->transform().parent()) content->gameObject().SetActive(false);
  }
  const auto funds = PlayerFundsUI::Instance();
  const PlayerDbEntry* p = Player();
  // With nothing to animate, the amount is credited and the panel hidden at once.
  if (funds == nullptr || p == nullptr || !p->Funds) return credit();
  const std::int32_t current = coins ? p->Funds->Coins : p->Funds->Gems;
  if (coins) {
    funds->AnimateCoinsUpdate(current, current + amount, from, credit);
  } else {
    funds->AnimateGemsUpdate(current, current + amount, from, credit);
  }
}

}  // namespace Vellgard
