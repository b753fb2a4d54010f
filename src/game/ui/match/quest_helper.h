#pragma once

#include <cstdint>
#include <string>

#include "engine/event.h"
#include "engine/ref.h"
#include "game/player/player_controller_client.h"
#include "game/services/collectable_collision_result.h"
#include "game/ui/panel_singleton.h"
#include "ui/label.h"

namespace Vellgard {

// The active challenge during a match: its task, the progress the client can see for itself
// (kills, pickups, seconds survived) that turns into DONE, and in the last 100 seconds a
// countdown that ends in EXPIRED. The game server keeps the real progress.
class QuestHelper : public PanelSingleton<QuestHelper> {
 public:
  static constexpr float SHOW_EXPIRATION_IN_LAST_SECONDS = 100.0f;
  enum class LISTENING_EVENT { None = 0, Kill = 1, Rune = 2, Mead = 3, Mushroom = 4, Food = 5, Time = 6 };

  engine::Ref<ui::Label> text;
  engine::Ref<ui::Label> progressText;

  void OnRuntimeCollectibleCollected(CollectableCollisionResult result);
  void ResetQuestHelper();
  void SetNShow(const std::string& task);
  void UpdateProgressText(std::int32_t count);

  LISTENING_EVENT ListeningEvent() const { return listeningEvent; }
  std::int32_t Goal() const { return goal; }

 protected:
  void Initialize() override;
  void FixedUpdate() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void OnKillUpdated(std::int32_t kills);
  void OnClientAttached(PlayerControllerClient& player);
  void OnClientDetached();
  void SetProgress(const std::string& value);

  LISTENING_EVENT listeningEvent = LISTENING_EVENT::None;
  std::int32_t progressToStartWith = 0;
  std::int32_t goal = 0;
  float timer = -1;
  float refreshTimer = 0;
  engine::Ref<PlayerControllerClient> controller;
  std::string taskString;
  float expireSeconds = -1;
  std::int32_t currentSeconds = 0;
  float lastUpdateSeconds = -1;
  engine::Subscription killUpdated_;
  engine::Subscription controlGained_;
  engine::Subscription controlLost_;
};

}  // namespace Vellgard
