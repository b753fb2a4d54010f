#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "game/game_settings/content_enums.h"
#include "game/game_settings/item_type.h"
#include "game/network/data_packets/inventory_db_entry.h"
#include "ui/image.h"
#include "ui/rect.h"

namespace Vellgard {

// The menu's character: the equipped items drawn as layers of the rig's pictures, and the
// attack of the equipped weapons played on request (the controls help's attack buttons).
class CharacterPreview final : public engine::Behaviour {
 public:
  // Hair items drawn with the female head.
  static constexpr std::array<std::int32_t, 4> FEMALE_HAIR_ITEMS = {8, 9, 10, 11};
  static constexpr std::array<ITEM_TYPE, 7> DRAWN_SLOTS = {
      ITEM_TYPE::BEARD,           ITEM_TYPE::HAIR,      ITEM_TYPE::HELMET, ITEM_TYPE::MAIN_WEAPON,
      ITEM_TYPE::OFF_HAND_WEAPON, ITEM_TYPE::SHOULDERS, ITEM_TYPE::TORSO};

  // An animation the preview plays: its id and whether it is mirrored.
  struct PlayedAnimation {
    std::int32_t id = 0;
    bool mirrored = false;
  };

  engine::Ref<engine::GameObject> content;
  engine::Ref<ui::Image> headImage;
  engine::Ref<ui::Image> torsoImage;
  engine::Ref<ui::Image> shouldersImage;
  engine::Ref<ui::Image> beardImage;
  engine::Ref<ui::Image> hairImage;
  engine::Ref<ui::Image> helmetImage;
  engine::Ref<ui::Image> mainWeaponImage;
  engine::Ref<ui::Image> offHandWeaponImage;
  std::string maleHeadSprite = "head_male";
  std::string femaleHeadSprite = "head_female";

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

  // The attack animation started in this fixed frame, if any.
  const std::optional<PlayedAnimation>& StartedAttack() const { return startedAttack_; }
  bool attackStarted() const { return attackStarted_; }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void PlayAttack(INPUT_ACTION action);
  void StartAnimation(std::int32_t animationID, bool mirrored);
  engine::Task Swing(bool offHand);
  ui::Image* Layer(ITEM_TYPE slot) const;

  ui::Vector2 originalPosition_;
  ui::Vector2 mainWeaponRest_;
  ui::Vector2 offHandRest_;
  bool attackStarted_ = false;
  std::optional<PlayedAnimation> startedAttack_;
  engine::TaskHandle swing_;
};

}  // namespace Vellgard
