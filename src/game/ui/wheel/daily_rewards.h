#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/vector3.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/ui/panel_singleton.h"
#include "ui/animation_curve.h"
#include "ui/button.h"
#include "ui/rect_transform.h"

namespace Vellgard {

class DailyRewardButton;

// The daily reward wheel: asks the root server for the reward, spins eight slots of 45
// degrees until Stop, slows down along its curve onto the slot the server chose (now and
// then overshooting it and turning back), then hands the reward out.
class DailyRewards final : public PanelSingleton<DailyRewards> {
 public:
  static constexpr float INITIAL_ROTATION_SPEED = 80;
  static constexpr float MINIMUM_ROTATION_SPEED = 15;
  static constexpr float GOES_OVER_MIN_ANGLE = 10;
  static constexpr float GOES_OVER_MAX_ANGLE = 22;
  static constexpr float ANGLE_PER_REWARD = 45;

  static inline engine::Event<> OnDailyRewardCollected;

  engine::Ref<DailyRewardButton> dailyRewardButton;
  engine::Ref<ui::Button> stopButton;
  // Shown while Stop can be pressed.
  engine::Ref<engine::GameObject> stopButtonAttention;
  engine::Ref<engine::Transform> objectToRotate;
  engine::Ref<engine::Transform> objectToRotate2;
  ui::AnimationCurve easingCurve = ui::AnimationCurve::Linear(0, 0, 1, 1);
  // One marker per slot, 1 to 8; each marker's parent is the slot's content.
  std::vector<engine::Ref<ui::RectTransform>> contentRewardTransforms;
  // How far from the wheel's centre the slot contents ride (they turn with the wheel).
  float slotRadius = 0;
  // Draws in [0, 1): the overshoot's odds and angle. A uniform generator unless set.
  std::function<float()> random01;

  void SetConnection(std::shared_ptr<IRootConnection> connection) { connection_ = std::move(connection); }

  void CollectReward();
  void Show(bool b) override;
  void ResetRoulette();
  void OnClickStop();
  void GiveReward();
  void Refresh();

  bool IsRotating() const { return isRotating; }
  bool IsRotatingBack() const { return isRotatingBack; }
  float RemainingRotation() const { return remainingRotation; }
  float TargetRotationZ() const { return targetRotationZ; }
  bool GoesOver() const { return goesOver; }
  float GoesOverAngle() const { return goesOverAngle; }
  const TreasureLootResultPacket& RewardPacket() const { return rewardPacket; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void RotateObject();
  void PlaceSlots();
  float Draw();

  std::shared_ptr<IRootConnection> connection_;
  float targetRotationZ = 0;
  float targetRotationSpeed = MINIMUM_ROTATION_SPEED;
  bool isRotating = false;
  bool isRotatingBack = false;
  bool isButtonPressed = false;
  float currentRotationSpeed = INITIAL_ROTATION_SPEED;
  float remainingRotation = 0;
  engine::Vector3 eulerAngles;
  float progressRotation = 0;
  bool goesOver = false;
  float goesOverAngle = 0;
  TreasureLootResultPacket rewardPacket;
};

}  // namespace Vellgard
