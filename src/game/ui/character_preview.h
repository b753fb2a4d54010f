#pragma once

#include <cstdint>
#include <memory>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/content_enums.h"
#include "game/game_settings/item_type.h"
#include "game/network/data_packets/inventory_db_entry.h"
#include "game/player/animation_controller.h"
#include "game/player/player_render_manager.h"
#include "ui/rect.h"

namespace Vellgard {

// The menu's character: the match's player body, dressed in the equipped items by its render
// manager and animated by its animation controller, so it looks and attacks as in a match.
// `content` shows it on the interface; the attack of the equipped weapons plays on request
// (the controls help's attack buttons).
class CharacterPreview final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;
  // The body and what draws it, hidden and shown with `content`.
  engine::Ref<engine::GameObject> body;
  engine::Ref<PlayerRenderManager> renderManager;
  engine::Ref<engine::Animator> animator;

  void Show(bool show);
  bool IsShown() const;
  void RestoreOriginalPosition();
  // Moves the preview to a position of its parent (the equipment screen puts it aside).
  void MoveTo(ui::Vector2 position);
  ui::Vector2 Position() const;
  void SetInventory(const InventoryDbEntry& inventory);
  // Draws the item of the slot; an id the catalogue lacks, or 0, draws nothing there.
  void OnEquipChange(ITEM_TYPE slot, std::int32_t id);
  void PlayMainAttack();
  void PlayerSecondaryAttack();

  bool attackStarted() const { return attackStarted_; }
  // Made at start when an animator is set.
  AnimationController* Animation() const { return animationController_.get(); }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void PlayAttack(INPUT_ACTION action);

  ui::Vector2 originalPosition_;
  std::unique_ptr<AnimationController> animationController_;
  bool attackStarted_ = false;
};

}  // namespace Vellgard
